import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import communication.Model
import Kit
import "content/Find.js" as Find
import "content/Shrink.js" as Shrink
import "content/Fit.js" as Fit
import "jevanoParams/Fixture.js" as F

// The survey panel of the Jevano receiver parameters page over a strict
// stand-in: its five sections, the members each row binds, the elevation
// masks, the rover, the base groups and the reference position editor.
Harness {
    id: root

    readonly property int pageParams: Enums.LastActivePage.ReceiverParams
    readonly property string views: "qrc:/main/Qml/Jevano/ReceiverParams/"

    Item {
        id: frame

        width: 500
        height: 600
    }

    Component {
        id: stackComponent
        StackView {
            width: 500
            height: 600
            initialItem: Item {}
        }
    }

    TestCase {
        name: "JevanoSurvey"
        when: windowShown

        property var jevano: null

        function init() {
            root.reset()
            jevano = StandIns.build("jevano", ["params.survey.rover.dgps.type.selected",
                                               "params.survey.base.position.apc.geo.lat.direction.selected"])
            CommunicationModel.jevanoModel = jevano.root
            root.modelMainToolbar.lastActivePage = root.pageParams
        }

        function cleanup() {
            compare(jevano.violations, [])
        }

        function make(path, props, width) {
            const component = Qt.createComponent(root.views + path + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            const item = createTemporaryObject(component, frame, props)
            verify(item !== null, path)
            item.width = width || 500
            return item
        }

        function section(name, open) {
            const path = "params.survey." + name.toLowerCase()
            jevano.set(path + ".expanded", open !== false)
            const stack = createTemporaryObject(stackComponent, frame)
            const props = { page: root.pageParams, model: jevano.at(path) }
            if (name !== "Positioning")
                props.stack = stack
            const view = make("Survey/" + name, props)
            waitForRendering(view)
            return view
        }

        function panel() {
            const view = make("Survey", { page: root.pageParams, model: jevano.at("params.survey") })
            view.height = 600
            waitForRendering(view)
            return view
        }

        function type(text) {
            for (const c of text)
                keyClick(c)
        }

        function retype(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            type(text)
        }

        function test_panel() {
            const survey = panel()
            const list = survey.currentItem
            verify(list !== null)
            compare(list.width, 500)
            compare(list.height, 600)
            compare(list.count, 5)
            const rows = [0, 1, 2, 3, 4].map(i => list.itemAtIndex(i))
            compare(rows.map(row => row.title), ["Base", "Rover", "Positioning", "Antenna", "Power"])
            compare(rows.map(row => row.height), [42, 42, 42, 42, 42])
            compare(list.contentHeight, 210)
            const names = ["base", "rover", "positioning", "antenna", "power"]
            for (let i = 0; i < 5; ++i) {
                verify(rows[i].props.model === jevano.at("params.survey." + names[i]), names[i])
                compare(rows[i].props.page, root.pageParams)
                compare(String(rows[i].source), root.views + "Survey/" + ["Base", "Rover", "Positioning", "Antenna",
                                                                         "Power"][i] + ".qml")
                if (i === 2)
                    verify(!("stack" in rows[i].props))
                else
                    verify(rows[i].props.stack === survey)
            }
            root.mainModel.connectDevice()
            compare(jevano.calls, ["params.survey.update"])
        }

        function test_openRows() {
            jevano.set("params.survey.antenna.expanded", true)
            jevano.set("params.survey.power.expanded", true)
            const list = panel().currentItem
            tryCompare(list.itemAtIndex(3), "height", 220)
            tryVerify(() => Math.abs(list.itemAtIndex(4).height - 571.2) < 0.01)
            compare(list.itemAtIndex(0).height, 42)
            // A click on the bar closes the section and keeps it.
            mouseClick(list.itemAtIndex(3), 100, 20)
            tryCompare(list.itemAtIndex(3), "height", 42)
            compare(jevano.calls, ["params.survey.antenna.expanded=false"])
        }

        function test_sectionHeights_data() {
            return [
                { tag: "base", name: "Base", height: 1359.6 },
                { tag: "rover", name: "Rover", height: 1171.2 },
                { tag: "positioning", name: "Positioning", height: 488.8 },
                { tag: "antenna", name: "Antenna", height: 178 },
                { tag: "power", name: "Power", height: 529.2 },
            ]
        }

        function test_sectionHeights(data) {
            const view = section(data.name)
            tryVerify(() => Math.abs(view.height - data.height) < 0.01, 1000, "height " + view.height)
        }

        // Each row binds the member the section names, in its order, with
        // its value column.
        function test_rowsBind_data() {
            const survey = "params.survey."
            const antenna = [["input", 0.5], ["currentInput", 0.3], ["externalStatus", 0.3], ["externalPower", null]]
            const power = [["battery.chargingMode", 0.5], ["battery.dcA", 0.3], ["battery.dcB", 0.3],
                           ["battery.voltageA", 0.3], ["battery.voltageB", 0.3], ["charger.dc", 0.2],
                           ["charger.voltage", 0.2], ["external.power", null], ["external.voltage", 0.3]]
            const positioning = [["elMask.compPos", 0.2], ["elMask.lockSats", 0.2]].concat(
                        ["gps", "glo", "gal", "bei", "sba", "qzs", "irn"].map(s => ["satSystem." + s, null]))
            const rover = [["positioning.compMode", 0.5], ["rtk.posCompMode", 0.5], ["rtk.maxExtrapolationTime", 0.2],
                           ["rtk.delayMode", 0.4], ["rtk.updateIntervalRefStation", 0.2], ["rtk.roverDynamics", 0.2],
                           ["rtk.confLevelAmbigFix", 0.4], ["rtk.useCAL1", null], ["rtk.usePL1", null],
                           ["rtk.usePL2", null], ["rtk.useCAL2", null], ["rtk.useL5", null], ["rtk.useL1Only", null],
                           ["rtk.envCondFactor", 0.4], ["rtk.vrsMode", null], ["rtk.multiRtkMode", null],
                           ["rtk.doubleCheckMode", null], ["dgps.type", 0.5], ["dgps.source", 0.5],
                           ["dgps.maxAge", 0.2], ["dgps.ionoFreeMode", null], ["dgps.ionoMaxAge", 0.2],
                           ["dgps.fixedRefStationId", 0.2], ["dgps.sourcePort", 0.2]]
            const base = [["antenna.id", 0.5], ["antenna.setupId", 0.2], ["antenna.sn", 0.3]]
            for (const o of ["apc", "arp", "l2apc"])
                base.push(["offsets." + o + ".north", 0.3], ["offsets." + o + ".east", 0.3], ["offsets." + o + ".height", 0.3])
            base.push(["averaging.mode", null], ["averaging.interval", 0.3])
            return [
                { tag: "antenna", name: "Antenna", rows: antenna },
                { tag: "power", name: "Power", rows: power },
                { tag: "positioning", name: "Positioning", rows: positioning },
                { tag: "rover", name: "Rover", rows: rover },
                { tag: "base", name: "Base", rows: base },
            ]
        }

        function test_rowsBind(data) {
            const view = section(data.name)
            const prefix = "params.survey." + data.name.toLowerCase() + "."
            let rows = F.rows(view, Find)
            if (data.name === "Base") {
                // The reference position editor has a test of its own.
                const editor = Find.item(view, o => ("csGeo" in o))
                rows = rows.filter(r => r.y >= editor.height)
            }
            compare(rows.length, data.rows.length)
            for (let i = 0; i < rows.length; ++i) {
                const path = prefix + data.rows[i][0]
                verify(rows[i].member === jevano.at(path), path + " at row " + i)
                compare(rows[i].row.width, 500)
                compare(rows[i].row.height, 42)
                const share = data.rows[i][1]
                if (share !== null)
                    compare(Math.round(rows[i].row.widthValue), 500 * share, path)
                jevano.set(path + ".name", "Row " + i)
                compare(F.texts(rows[i].row, "Row " + i, Find).length, 1, path)
            }
        }

        function test_roverGaps() {
            const view = section("Rover")
            tryVerify(() => Math.abs(view.height - 1171.2) < 0.01)
            const rows = F.rows(view, Find)
            const maxAge = rows.find(r => r.member === jevano.at("params.survey.rover.dgps.maxAge"))
            const iono = rows.find(r => r.member === jevano.at("params.survey.rover.dgps.ionoFreeMode"))
            compare(Math.round((iono.y - (maxAge.y + 42)) * 10) / 10, 2)
            compare(Math.round(rows[1].y * 10) / 10, 92.4 + 50.4)
            compare(Math.round(rows.find(r => r.member === jevano.at("params.survey.rover.dgps.type")).y * 10) / 10,
                    814.8 + 50.4)
        }

        function elMaskFields() {
            const view = section("Positioning")
            return F.fields(view, Find)
        }

        function test_elevationMaskTooLarge() {
            const fields = elMaskFields()
            compare(fields.length, 2)
            jevano.set("params.survey.positioning.elMask.compPos.value", "10")
            retype(fields[0], "")
            compare(root.mainModel.errors, [])
            keyClick("9")
            compare(root.mainModel.errors, [])
            keyClick("5")
            compare(root.mainModel.errors, ["Elevation mask must be no greater than 90\u00b0"])
            keyClick(Qt.Key_Return)
            compare(fields[0].text, "95")
            fields[1].forceActiveFocus()
            compare(fields[0].text, "95")
            compare(root.mainModel.lastError, "Elevation mask must be no greater than 90\u00b0")
            compare(jevano.calls, [])

            // Back to 9: no new message; Enter writes 9 and clears the line.
            retype(fields[0], "95")
            keyClick(Qt.Key_Backspace)
            compare(root.mainModel.errors.length, 2)
            keyClick(Qt.Key_Return)
            compare(jevano.calls, ["params.survey.positioning.elMask.compPos.value=9"])
            compare(root.mainModel.lastError, "")
        }

        // A field hidden while it holds a mask too large writes nothing and
        // shows the member's value again.
        function test_elevationMaskHiddenAt95() {
            const fields = elMaskFields()
            jevano.set("params.survey.positioning.elMask.lockSats.value", "15")
            retype(fields[1], "95")
            verify(fields[1].activeFocus)
            fields[1].parent.parent.visible = false
            compare(jevano.calls, [])
            compare(fields[1].text, "15")
            fields[1].parent.parent.visible = true

            // An acceptable text is written when hidden.
            retype(fields[1], "12")
            fields[1].parent.parent.visible = false
            compare(jevano.calls, ["params.survey.positioning.elMask.lockSats.value=12"])
            compare(root.mainModel.lastError, "")
        }

        function test_elevationMaskKeys_data() {
            return [
                { tag: "minus one", start: "", keys: "-1", text: "-1", written: "-1" },
                { tag: "ninety", start: "", keys: "90", text: "90", written: "90" },
                { tag: "minus two refused", start: "-", keys: "2", text: "-", written: null },
                { tag: "minus ten refused", start: "-1", keys: "0", text: "-1", written: "-1" },
                { tag: "hundred refused", start: "10", keys: "0", text: "10", written: "10" },
                { tag: "nine fifty refused", start: "95", keys: "0", text: "95", written: null },
                { tag: "letter refused", start: "1", keys: "a", text: "1", written: "1" },
                { tag: "point refused", start: "1", keys: ".", text: "1", written: "1" },
                { tag: "lone sign", start: "", keys: "-", text: "-", written: null },
                { tag: "empty", start: "", keys: "", text: "", written: null },
            ]
        }

        function test_elevationMaskKeys(data) {
            const fields = elMaskFields()
            jevano.set("params.survey.positioning.elMask.compPos.value", "5")
            retype(fields[0], data.start)
            const errors = root.mainModel.errors.length
            type(data.keys)
            compare(fields[0].text, data.text)
            if (data.tag !== "nine fifty refused")
                compare(root.mainModel.errors.length, errors)
            keyClick(Qt.Key_Return)
            compare(jevano.calls, data.written === null ? []
                                                        : ["params.survey.positioning.elMask.compPos.value=" + data.written])
        }

        function test_elevationMasksIndependent() {
            const fields = elMaskFields()
            jevano.set("params.survey.positioning.elMask.compPos.value", "5")
            jevano.set("params.survey.positioning.elMask.lockSats.value", "7")
            retype(fields[0], "99")
            compare(root.mainModel.errors.length, 1)
            retype(fields[1], "8")
            compare(root.mainModel.errors.length, 1)
            keyClick(Qt.Key_Return)
            compare(jevano.calls, ["params.survey.positioning.elMask.lockSats.value=8"])
            compare(fields[0].text, "99")
            // Writing clears a message from elsewhere too; an unchanged text writes nothing.
            root.mainModel.error("from elsewhere")
            retype(fields[1], "8")
            keyClick(Qt.Key_Return)
            compare(root.mainModel.lastError, "from elsewhere")
            retype(fields[1], "9")
            keyClick(Qt.Key_Return)
            compare(root.mainModel.lastError, "")
        }

        function test_switchAndChoice() {
            const view = section("Rover")
            const rows = F.rows(view, Find)
            const useL5 = rows.find(r => r.member === jevano.at("params.survey.rover.rtk.useL5")).row
            mouseClick(useL5, useL5.width - 20, 21)
            compare(jevano.calls, ["params.survey.rover.rtk.useL5.value=true"])
            jevano.clearCalls()

            jevano.set("params.survey.rover.dgps.type.values", ["Off", "SBAS", "RTCM"])
            jevano.set("params.survey.rover.dgps.type.index", 1)
            const type = rows.find(r => r.member === jevano.at("params.survey.rover.dgps.type")).row
            compare(F.texts(type, "SBAS", Find).length, 1)
            const stack = view.stack
            mouseClick(type, type.width - 20, 21)
            compare(stack.depth, 2)
            const list = Find.item(stack.currentItem, o => ("choose" in o))
            list.choose(1)
            compare(stack.depth, 1)
            compare(jevano.calls, [])
            mouseClick(type, type.width - 20, 21)
            Find.item(stack.currentItem, o => ("choose" in o)).choose(2)
            compare(jevano.calls, ["params.survey.rover.dgps.type.index=2", "params.survey.rover.dgps.type.selected(2)"])
            jevano.set("params.survey.rover.dgps.type.index", -1)
            compare(F.texts(type, "SBAS", Find).length, 0)
            compare(F.texts(type, "RTCM", Find).length, 0)
        }

        function test_roverTextAsTyped() {
            const view = section("Rover")
            const field = F.fields(view, Find)[0]
            verify(field.parent.param === jevano.at("params.survey.rover.rtk.maxExtrapolationTime"))
            retype(field, "30 s")
            keyClick(Qt.Key_Return)
            compare(jevano.calls, ["params.survey.rover.rtk.maxExtrapolationTime.value=30 s"])
        }

        function test_sectionPaging() {
            const view = section("Antenna", false)
            view.expanded = true
            compare(jevano.calls, ["params.survey.antenna.expanded=true"])
            root.mainModel.connectDevice()
            view.expanded = false
            root.mainModel.disconnectDevice()
            compare(jevano.calls, ["params.survey.antenna.expanded=true", "params.survey.antenna.update",
                                   "params.survey.antenna.expanded=false", "params.survey.antenna.idle",
                                   "params.survey.antenna.idle"])
        }

        function test_baseGroups() {
            const view = section("Base")
            const editor = Find.item(view, o => ("csGeo" in o))
            compare(Math.round(editor.height * 10) / 10, 436.4)
            const groups = F.items(view.children).filter(o => o.model !== undefined && o !== editor && ("model" in o))
                .sort((a, b) => a.y - b.y)
            compare(groups.length, 3)
            compare(groups.map(g => Math.round(g.y * 10) / 10), [448.4, 636.8, 1215.2])
            verify(groups[0].model === jevano.at("params.survey.base.antenna"))
            verify(groups[1].model === jevano.at("params.survey.base.offsets"))
            verify(groups[2].model === jevano.at("params.survey.base.averaging"))
            const blocks = F.items(groups[1].children).filter(o => ("coords" in o)).sort((a, b) => a.y - b.y)
            compare(blocks.map(b => Math.round(b.y * 10) / 10), [54.4, 226.4, 398.4])
            compare(blocks.map(b => b.subtitle), ["Marker to Antenna Phase Center (APC) Offset",
                                                  "Marker to the Antenna Reference Point (ARP) Offset",
                                                  "L1 APC to L2 APC Offset"])
            compare(blocks.map(b => b.height), [168, 168, 168])
        }

        function test_baseEdits() {
            const view = section("Base")
            const editor = Find.item(view, o => ("csGeo" in o))
            const field = F.fields(view, Find).filter(f => f.mapToItem(view, 0, 0).y > editor.height)[0]
            verify(field.parent.param === jevano.at("params.survey.base.antenna.id"))
            retype(field, "TRM59800")
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Return)
            compare(jevano.calls, ["params.survey.base.antenna.id.value=TRM59800"])
            jevano.set("params.survey.base.antenna.id.value", "TRM59800")
            // Pasted tabs and line feeds do not arrive.
            field.selectAll()
            Clipboard.text = "AB\t12\n3"
            field.paste()
            keyClick(Qt.Key_Return)
            compare(jevano.calls[1], "params.survey.base.antenna.id.value=AB123")
            retype(field, "")
            keyClick(Qt.Key_Return)
            compare(jevano.calls[2], "params.survey.base.antenna.id.value=")
        }

        function positionEditor() {
            const view = section("Base")
            return Find.item(view, o => ("csGeo" in o))
        }

        function shownNames(editor) {
            return Find.all(editor, o => ("fontShift" in o) && o.visible
                            && ["X", "Y", "Z", "Latitude", "Longitude", "Altitude"].indexOf(o.text) >= 0)
                .map(o => o.text)
        }

        function test_coordinateSystem_data() {
            return [
                { tag: "geographic", index: 0, geo: true },
                { tag: "first other", index: 1, geo: false },
                { tag: "another", index: 4, geo: false },
                { tag: "none", index: -1, geo: false },
            ]
        }

        function test_coordinateSystem(data) {
            const editor = positionEditor()
            jevano.set("params.survey.base.position.csType.values", ["Geographic", "ECEF"])
            jevano.set("params.survey.base.position.apc.xyz.x", "123.4")
            jevano.set("params.survey.base.position.arp.geo.lat.degree", 55)
            jevano.set("params.survey.base.position.csType.index", data.index)
            compare(editor.csGeo, data.geo)
            compare(shownNames(editor), data.geo ? ["Latitude", "Longitude", "Altitude", "Latitude", "Longitude", "Altitude"]
                                                 : ["X", "Y", "Z", "X", "Y", "Z"])
            compare(Math.round(editor.height * 10) / 10, 436.4)
            const arpTitle = F.texts(editor, "Antenna Reference Point Position (ARP)", Find)[0]
            const apcTitle = F.texts(editor, "Antenna Phase Center Position (APC)", Find)[0]
            compare(Math.round(apcTitle.y * 10) / 10, 92.4)
            compare(arpTitle.y - (apcTitle.y + 42), 3 * 42 + 8)
            // Switching the system writes nothing.
            jevano.set("params.survey.base.position.csType.index", data.geo ? 1 : 0)
            jevano.set("params.survey.base.position.csType.index", data.index)
            compare(jevano.calls, [])
            const fields = F.fields(editor, Find).filter(f => f.visible)
            compare(fields.map(f => f.text).indexOf(data.geo ? "55" : "123.4") >= 0, true)
        }

        // Each reference block stands under the one above, also where the
        // geographic rows stand their names above their parts (a panel
        // of the least window): the ARP title under the APC block, the
        // editor as high as the ARP block, nothing drawn over another.
        function test_blocksStacked_data() {
            return [
                { tag: "geographic, wide", index: 0, width: 500 },
                { tag: "geographic, narrow", index: 0, width: 180 },
                { tag: "geographic, 260", index: 0, width: 260 },
                { tag: "XYZ, narrow", index: 1, width: 180 },
            ]
        }

        function test_blocksStacked(data) {
            const view = section("Base")
            view.width = data.width
            const editor = Find.item(view, o => ("csGeo" in o))
            jevano.set("params.survey.base.position.csType.index", data.index)
            waitForRendering(editor)
            const blocks = Find.all(editor, o => o.parent === editor && o.visible && (("geo" in o) || ("xyz" in o)))
            compare(blocks.length, 2)
            const arpTitle = F.texts(editor, "Antenna Reference Point Position (ARP)", Find)[0]
            verify(arpTitle.y >= blocks[0].y + blocks[0].height, "the ARP title at " + arpTitle.y + " over the APC block, "
                   + (blocks[0].y + blocks[0].height) + " high")
            compare(editor.height, blocks[1].y + blocks[1].height)
            compare(Shrink.faults(editor, Fit), "")
        }

        // The fields of the shown APC block: X, Y, Z, or degree, minute,
        // second of latitude and longitude and the altitude.
        function apcFields(geo) {
            const editor = positionEditor()
            jevano.set("params.survey.base.position.csType.index", geo ? 0 : 1)
            return F.fields(editor, Find).filter(f => f.visible)
        }

        function test_commits_data() {
            const apc = "params.survey.base.position.apc."
            return [
                { tag: "latitude 90", geo: true, field: 0, text: "90", path: apc + "geo.lat.degree" },
                { tag: "latitude -90", geo: true, field: 0, text: "-90", path: apc + "geo.lat.degree" },
                { tag: "latitude 91", geo: true, field: 0, text: "91", path: null },
                { tag: "latitude empty", geo: true, field: 0, text: "", path: null },
                { tag: "longitude 180", geo: true, field: 3, text: "180", path: apc + "geo.lon.degree" },
                { tag: "longitude -180", geo: true, field: 3, text: "-180", path: apc + "geo.lon.degree" },
                { tag: "longitude 181", geo: true, field: 3, text: "181", path: null },
                { tag: "minutes 75", geo: true, field: 1, text: "75", path: apc + "geo.lat.minute" },
                { tag: "minutes -3", geo: true, field: 4, text: "-3", path: apc + "geo.lon.minute" },
                { tag: "minutes empty", geo: true, field: 1, text: "", path: null },
                { tag: "seconds 12.5", geo: true, field: 2, text: "12.5", path: apc + "geo.lat.second" },
                { tag: "seconds empty", geo: true, field: 5, text: "", path: apc + "geo.lon.second" },
                { tag: "altitude", geo: true, field: 6, text: "150.25", path: apc + "geo.alt" },
                { tag: "x", geo: false, field: 0, text: "123.456", path: apc + "xyz.x" },
                { tag: "y", geo: false, field: 1, text: "-2.5", path: apc + "xyz.y" },
                { tag: "z", geo: false, field: 2, text: "", path: apc + "xyz.z" },
            ]
        }

        function test_commits(data) {
            const fields = apcFields(data.geo)
            const base = "params.survey.base.position.apc."
            for (const member of ["xyz.x", "xyz.y", "xyz.z", "geo.lat.degree", "geo.lat.minute", "geo.lat.second",
                                  "geo.lon.degree", "geo.lon.minute", "geo.lon.second", "geo.alt"])
                jevano.set(base + member, "1")
            jevano.clearCalls()
            const field = fields[data.field]
            retype(field, data.text)
            compare(field.text, data.text)
            keyClick(Qt.Key_Return)
            compare(jevano.calls, data.path === null ? [] : [data.path + "=" + data.text])
            if (data.path !== null)
                compare(jevano.root.params.survey.base.position.apc.xyz !== null, true)
            // Finishing again without a change writes nothing more.
            keyClick(Qt.Key_Return)
            compare(jevano.calls.length, data.path === null ? 0 : 1)
        }

        function test_writtenAsText() {
            const fields = apcFields(false)
            retype(fields[0], "123.456")
            keyClick(Qt.Key_Return)
            compare(typeof jevano.root.params.survey.base.position.apc.xyz.x, "string")
            compare(jevano.root.params.survey.base.position.apc.xyz.x, "123.456")
        }

        function test_hemisphere() {
            const editor = positionEditor()
            jevano.set("params.survey.base.position.csType.index", 0)
            jevano.set("params.survey.base.position.apc.geo.lat.direction.values", ["N", "S"])
            jevano.set("params.survey.base.position.apc.geo.lat.direction.index", 0)
            const cell = Find.all(editor, o => o.model === jevano.at("params.survey.base.position.apc.geo.lat.direction")
                                  && ("stack" in o))[0]
            compare(cell.width, 30)
            const stack = cell.stack
            mouseClick(cell)
            compare(stack.depth, 2)
            Find.item(stack.currentItem, o => ("choose" in o)).choose(0)
            compare(stack.depth, 1)
            compare(jevano.calls, [])
            mouseClick(cell)
            Find.item(stack.currentItem, o => ("choose" in o)).choose(1)
            compare(jevano.calls, ["params.survey.base.position.apc.geo.lat.direction.index=1",
                                   "params.survey.base.position.apc.geo.lat.direction.selected(1)"])
        }

        function test_geoRowLayout() {
            const editor = positionEditor()
            jevano.set("params.survey.base.position.csType.index", 0)
            const fields = apcFields(true)
            compare(fields.slice(0, 3).map(f => f.width), [36, 30, 90])
            const right = fields.slice(0, 3).map(f => Math.round(f.mapToItem(editor, f.width, 0).x))
            // degree, minute and second fields end 12 before their block's end;
            // the seconds block ends 2 left of the 30-wide hemisphere cell.
            compare(right, [500 - 32 - 102 - 42 - 12, 500 - 32 - 102 - 12, 500 - 32 - 12])
        }
    }
}
