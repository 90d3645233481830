import QtQuick
import QtTest
import Enums
import Kit
import communication.Model
import "content/Find.js" as Find
import "content/Settle.js" as Settle
import "content/Fit.js" as Fit
import "content/Shrink.js" as Shrink
import "zavo/Fixture.js" as F
import "qrc:/main/Qml/Zavo/Messages" as ZavoMessages

// The parameters panel of the Zavo messages page over the strict Zavo
// stand-in: the message set, the ports table, the base position editor,
// the message profiles and the raw data section; what each user action
// calls on the model.
Harness {
    id: root

    height: 1600

    readonly property int pageParams: Enums.LastActivePage.ReceiverParams

    Component {
        id: panelComponent
        ZavoMessages.Parameters {
            width: 500
            height: 1600
            page: root.pageParams
        }
    }

    TestCase {
        id: test
        name: "ZavoParameters"
        when: windowShown

        property var zavo: null

        function init() {
            root.reset()
            root.modelMainToolbar.lastActivePage = root.pageParams
            zavo = F.build(StandIns, CommunicationModel)
        }

        function makePanel(width) {
            const panel = createTemporaryObject(panelComponent, root.contentItem, { modelZavo: zavo.root, width: width || 500 })
            verify(panel !== null)
            waitForRendering(panel)
            return panel
        }

        // Expands the section titled `title`; returns its root once its row
        // has grown.
        function open(panel, title) {
            const bar = Find.item(panel, o => o.name === title && ("expanded" in o) && !("page" in o))
            verify(bar !== null, "title bar " + title)
            click(bar)
            const section = Find.item(panel, o => ("expanded" in o) && ("page" in o) && o.expanded)
            verify(section !== null, "section " + title)
            verify(Settle.steady(test, section), "section " + title + " laid out")
            return section
        }

        // Clicks `item` once it stands still where the click reaches it: a
        // row that grows or a list that lays out moves what is below.
        function click(item) {
            verify(item !== null, "an item to click")
            verify(Settle.clickable(test, item), "still where a click reaches it: " + item)
            mouseClick(item)
        }

        function visibleText(item, text) {
            return Find.item(item, o => o.text === text && o.visible && ("fontShift" in o))
        }

        // Clicks the entry `text` on the choice page on top of the stack.
        function pick(panel, text) {
            tryVerify(() => panel.depth === 2 && !panel.busy)
            const row = Find.item(panel.currentItem, o => o.text === text && o.visible && ("fontShift" in o))
            verify(row !== null, "entry " + text)
            click(row)
            tryVerify(() => panel.depth === 1 && !panel.busy)
        }

        function setChoice(path, values, index) {
            zavo.set(path + ".values", values)
            zavo.set(path + ".index", index)
        }

        function test_sections() {
            const panel = makePanel()
            const titles = Find.all(panel, o => ("expanded" in o) && !("page" in o) && typeof o.name === "string"
                                                && o.visible).map(o => o.name)
            compare(titles, ["Message Set", "Ports", "Base", "Raw Data"])
            compare(zavo.violations, [])
        }

        function test_messageSet() {
            setChoice("messages.collection.port", ["COM1", "COM2"], 0)
            setChoice("messages.collection.type", ["NMEA", "RTCM3"], 5)
            root.mainModel.connectDevice()
            const panel = makePanel()
            const section = open(panel, "Message Set")
            compare(zavo.calls, ["messages.collection.expanded=true", "messages.collection.update"])
            zavo.clearCalls()
            // Nothing chosen: "< none >", no Send, 252 px.
            verify(visibleText(section, "< none >") !== null)
            const send = Find.item(section, o => o.objectName === "send")
            verify(!send.visible)
            compare(section.height, 252)
            verify(visibleText(section, "COM1") !== null)
            // An index outside the values shows nothing.
            compare(Find.all(section, o => o.text === "NMEA" && o.visible).length, 0)

            zavo.set("messages.collection.names.selectedItems", "GGA")
            verify(send.visible)
            compare(section.height, 322)
            click(send)
            compare(zavo.calls, ["messages.send"])

            // A choice page: another entry writes the index and selects it.
            zavo.clearCalls()
            click(visibleText(section, "COM1"))
            pick(panel, "COM2")
            compare(zavo.calls, ["messages.collection.port.index=1", "messages.collection.port.selected(1)"])
            // The current one writes nothing.
            zavo.clearCalls()
            click(visibleText(section, "COM2"))
            pick(panel, "COM2")
            compare(zavo.calls, [])
            verify(section.expanded)
            compare(zavo.violations, [])
        }

        function portRows() {
            return [
                { name: "A", rxMode: "RTCM3", txMode: "NMEA", response: "ON" },
                { name: "B", rxMode: "NONE", txMode: "RTCM3", response: "OFF" },
                { name: "C", rxMode: "odd", txMode: "NONE", response: "" }
            ]
        }

        function cellOf(section, port, kind) {
            const cells = Find.all(section, o => o.objectName === kind && o.visible)
            const row = cells.filter(c => c.parent && c.parent.name === port)
            return row.length === 1 ? row[0] : null
        }

        function test_ports() {
            const modes = ["NONE", "NMEA", "RTCM3"]
            setChoice("parameters.ports.rxMode", modes, -1)
            setChoice("parameters.ports.txMode", modes, -1)
            setChoice("parameters.ports.response", ["ON", "OFF"], -1)
            zavo.returns("parameters.ports.portTurnedOn", true)
            zavo.rows("parameters.ports", portRows())
            const panel = makePanel()
            const section = open(panel, "Ports")
            // Header, three ports, 2 px, the switch row and 24 px.
            compare(section.height, 42 + 3 * 42 + 2 + 42 + 24)
            compare(F.callsOf(zavo, "parameters.ports.portTurnedOn"),
                    ["parameters.ports.portTurnedOn(0)", "parameters.ports.portTurnedOn(1)"])
            zavo.clearCalls()

            // A pick on the Rx cell of port B sets port B's receive mode.
            click(cellOf(section, "B", "rx"))
            compare(zavo.at("parameters.ports.rxMode").index, 0)
            compare(panel.currentItem.name, "RxMode")
            pick(panel, "RTCM3")
            compare(zavo.calls, ["parameters.ports.rxMode.index=0", "parameters.ports.rxMode.index=2",
                                 "parameters.ports.rxMode.selected(2)", "parameters.ports.setRxMode(1,2)"])

            // A mode that is not among the values marks nothing; any pick sets.
            zavo.clearCalls()
            click(cellOf(section, "C", "rx"))
            compare(zavo.at("parameters.ports.rxMode").index, -1)
            pick(panel, "NONE")
            compare(F.callsOf(zavo, "parameters.ports.set"), ["parameters.ports.setRxMode(2,0)"])

            // The marked entry sets nothing.
            zavo.clearCalls()
            click(cellOf(section, "A", "tx"))
            pick(panel, "NMEA")
            compare(F.callsOf(zavo, "parameters.ports.set"), [])

            // The rows are refreshed while the page is open: the port clicked
            // is set, wherever it is now.
            zavo.clearCalls()
            click(cellOf(section, "A", "response"))
            const reordered = portRows()
            zavo.rows("parameters.ports", [reordered[2], reordered[1], reordered[0]])
            pick(panel, "OFF")
            compare(F.callsOf(zavo, "parameters.ports.set"), ["parameters.ports.setResponse(2,1)"])

            // The port clicked is gone: nothing is set.
            zavo.clearCalls()
            click(cellOf(section, "C", "tx"))
            zavo.rows("parameters.ports", portRows().slice(0, 2))
            pick(panel, "RTCM3")
            compare(F.callsOf(zavo, "parameters.ports.set"), [])
            compare(zavo.violations, [])
        }

        function test_portTurnedOff() {
            setChoice("parameters.ports.rxMode", ["NONE", "NMEA"], -1)
            setChoice("parameters.ports.txMode", ["NONE", "NMEA"], -1)
            setChoice("parameters.ports.response", ["ON", "OFF"], -1)
            zavo.returns("parameters.ports.portTurnedOn", false)
            zavo.rows("parameters.ports", [{ name: "A", rxMode: "NONE", txMode: "NMEA", response: "OFF" },
                                           { name: "B", rxMode: "NONE", txMode: "NMEA", response: "" }])
            const panel = makePanel()
            const section = open(panel, "Ports")
            const rxA = cellOf(section, "A", "rx")
            const txA = cellOf(section, "A", "tx")
            verify(!rxA.enabled && !txA.enabled)
            compare(rxA.opacity, 0.3)
            compare(txA.opacity, 0.3)
            // An empty response keeps the modes enabled.
            verify(cellOf(section, "B", "rx").enabled)
            compare(cellOf(section, "B", "rx").opacity, 1)

            // A dimmed cell takes no click; the response cell still opens.
            zavo.clearCalls()
            click(rxA)
            compare(panel.depth, 1)
            click(cellOf(section, "A", "response"))
            zavo.returns("parameters.ports.portTurnedOn", true)
            pick(panel, "ON")
            compare(F.callsOf(zavo, "parameters.ports.set"), ["parameters.ports.setResponse(0,0)"])
            // The model reports the new response: the modes come back.
            verify(zavo.change("parameters.ports", 0, { response: "ON" }))
            verify(rxA.enabled && txA.enabled)
            compare(rxA.opacity, 1)
            compare(zavo.violations, [])
        }

        function test_singleSelection() {
            setChoice("parameters.ports.rxMode", ["NONE", "NMEA"], -1)
            setChoice("parameters.ports.txMode", ["NONE", "NMEA"], -1)
            zavo.rows("parameters.ports", [{ name: "A", rxMode: "NONE", txMode: "NMEA", response: "" }])
            const panel = makePanel()
            const section = open(panel, "Ports")
            const sw = Find.item(section, o => o.objectName === "singleSelection")
            verify(!sw.checked)
            zavo.clearCalls()
            click(sw)
            compare(zavo.calls, ["parameters.ports.singleSelection=true"])
            // The choice pages of both modes are titled with both names.
            click(cellOf(section, "A", "tx"))
            tryVerify(() => panel.depth === 2 && !panel.busy)
            compare(panel.currentItem.name, "RxMode / TxMode")
            pick(panel, "NONE")
            compare(F.callsOf(zavo, "parameters.ports.set"), ["parameters.ports.setTxMode(0,0)"])
            // A change by the model moves the switch without a write back.
            zavo.clearCalls()
            zavo.set("parameters.ports.singleSelection", false)
            verify(!sw.checked)
            compare(zavo.calls, [])
            compare(zavo.violations, [])
        }

        function test_noPorts() {
            const panel = makePanel()
            const section = open(panel, "Ports")
            compare(section.height, 110)
        }

        function basePosition() {
            zavo.set("parameters.base.position.latitude.degrees", "55")
            zavo.set("parameters.base.position.latitude.minutes", "45")
            zavo.set("parameters.base.position.latitude.seconds", "12.345")
            zavo.set("parameters.base.position.longitude.degrees", "037")
            zavo.set("parameters.base.position.longitude.minutes", "37")
            zavo.set("parameters.base.position.longitude.seconds", "01.5")
            zavo.set("parameters.base.position.height", "150.2")
            setChoice("parameters.base.position.latitude.direction", ["N", "S"], 0)
            setChoice("parameters.base.position.longitude.direction", ["E", "W"], 7)
        }

        function field(section, row, part) {
            const holder = Find.item(section, o => o.objectName === row)
            const block = part ? Find.item(holder, o => o.objectName === part) : holder
            return Find.item(block, o => ("passwordEye" in o) && ("value" in o))
        }

        function typeIn(field, keys) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            field.cursorPosition = 0
            for (const k of keys)
                keyClick(k)
        }

        function button(section, name) {
            return Find.item(section, o => o.objectName === name)
        }

        function test_baseMasks() {
            basePosition()
            const panel = makePanel()
            const section = open(panel, "Base")
            // Showing the section writes nothing.
            compare(F.callsOf(zavo, "parameters.base.position"), [])
            compare(field(section, "latitude", "degrees").text, "55")
            verify(visibleText(section, "N") !== null)
            verify(Find.item(section, o => o.objectName === "direction" && o.value === "") !== null)

            const latDeg = field(section, "latitude", "degrees")
            typeIn(latDeg, "123")
            compare(latDeg.text, "12")
            const lonDeg = field(section, "longitude", "degrees")
            typeIn(lonDeg, "123")
            compare(lonDeg.text, "123")
            const minutes = field(section, "latitude", "minutes")
            typeIn(minutes, "a-4.5")
            compare(minutes.text, "45")
            const seconds = field(section, "longitude", "seconds")
            typeIn(seconds, "1")
            keyClick(".")
            keyClick("5")
            keyClick(".")
            compare(seconds.text, "1.5")
            const height = field(section, "height")
            typeIn(height, "12a,3")
            compare(height.text, "123")
            // Typing writes nothing.
            compare(F.callsOf(zavo, "parameters.base.position"), [])
            compare(zavo.violations, [])
        }

        function test_baseButtons_data() {
            return [
                { tag: "Fix Position", button: "fixPosition", call: "parameters.base.position.setFixPosition" },
                { tag: "Fix Auto", button: "fixAuto", call: "parameters.base.position.setFixAuto" },
                { tag: "RefAutoSetup ON", button: "refAutoOn", call: "parameters.base.position.setRefAutoSetup(true)" },
                { tag: "RefAutoSetup OFF", button: "refAutoOff", call: "parameters.base.position.setRefAutoSetup(false)" }
            ]
        }

        function test_baseButtons(data) {
            basePosition()
            const panel = makePanel()
            const section = open(panel, "Base")
            zavo.clearCalls()
            // Nothing typed: only the operation, once per click.
            click(button(section, data.button))
            compare(zavo.calls, [data.call])
            click(button(section, data.button))
            compare(zavo.calls, [data.call, data.call])

            // Typed values go first, only those that differ.
            zavo.clearCalls()
            typeIn(field(section, "latitude", "minutes"), "46")
            typeIn(field(section, "longitude", "degrees"), "037")
            typeIn(field(section, "height"), "-12.5")
            compare(zavo.calls, [])
            click(button(section, data.button))
            compare(zavo.calls, ["parameters.base.position.latitude.minutes=46",
                                 "parameters.base.position.height=-12.5", data.call])

            // The fields follow the model after the user typed in them.
            zavo.set("parameters.base.position.latitude.minutes", "01")
            compare(field(section, "latitude", "minutes").text, "01")
            zavo.set("parameters.base.position.height", "7")
            compare(field(section, "height").text, "7")
            compare(zavo.violations, [])
        }

        function test_baseRefusedHeight() {
            basePosition()
            const panel = makePanel()
            const section = open(panel, "Base")
            zavo.clearCalls()
            typeIn(field(section, "latitude", "seconds"), "1")
            typeIn(field(section, "height"), "-")
            click(button(section, "fixPosition"))
            compare(zavo.calls, [])
            compare(root.mainModel.lastError, "The height must be a number")
            // Cleared, the height is refused too.
            typeIn(field(section, "height"), "")
            click(button(section, "fixAuto"))
            compare(zavo.calls, [])
        }

        function test_baseLayout() {
            const panel = makePanel()
            const section = open(panel, "Base")
            const position = Find.item(section, o => ("model" in o) && ("stack" in o) && o.y === -4)
            verify(position !== null)
            fuzzyCompare(position.height, 42 * 1.2 + 132 + 8 + 63, 0.01)
            const fix = button(section, "fixPosition")
            compare(fix.width, 150)
            compare(fix.height, 63)
            compare(fix.font.pointSize, 11)
            compare(button(section, "refAutoOn").text, "RefAutoSetup\nON")
            const coordinates = Find.item(section, o => o.objectName === "latitude").parent
            compare(coordinates.width, 325)
            compare(field(section, "latitude", "seconds").width, 65)
        }

        // A coordinate row from the right: the 35-wide direction, then the
        // seconds, minutes and degrees blocks, each its field at its left and
        // the 10-wide sign 2 right of the field and 4 below its top.
        function test_coordinateLayout_data() {
            return [
                { tag: "seconds", part: "seconds", field: 65, block: 75, right: 325 - 35, sign: "\"" },
                { tag: "minutes", part: "minutes", field: 26, block: 40, right: 325 - 35 - 75, sign: "'" },
                { tag: "degrees", part: "degrees", field: 30, block: 44, right: 325 - 35 - 75 - 40, sign: "\u00b0" }
            ]
        }

        function test_coordinateLayout(data) {
            const panel = makePanel()
            const section = open(panel, "Base")
            const row = Find.item(section, o => o.objectName === "latitude")
            compare(row.width, 325)
            const block = Find.item(row, o => o.objectName === data.part)
            compare(block.width, data.block)
            compare(block.height, 42)
            compare(Math.round(block.mapToItem(row, block.width, 0).x), data.right)
            const input = field(section, "latitude", data.part)
            compare(input.width, data.field)
            compare(input.mapToItem(block, 0, 0).x, 0)
            const sign = Find.item(block, o => o.text === data.sign && !("passwordEye" in o))
            verify(sign !== null)
            compare(sign.width, 10)
            compare(sign.mapToItem(input, 0, 0).x, data.field + 2)
            compare(sign.mapToItem(input, 0, 0).y, 4)
            compare(sign.textFormat, Text.PlainText)
        }

        // The longest position the fields accept shows whole on the panel of
        // the least window too: there each coordinate's name and direction
        // stand above its fields, which take the row's width, and the
        // numbers shrink, never below three points under the label size.
        function test_narrowBase_data() {
            return [
                { tag: "default window", width: 500, stacked: false },
                { tag: "least window", width: 210, stacked: true }
            ]
        }

        function test_narrowBase(data) {
            zavo.set("parameters.base.position.latitude.degrees", "89")
            zavo.set("parameters.base.position.latitude.minutes", "59")
            zavo.set("parameters.base.position.latitude.seconds", "59.999")
            zavo.set("parameters.base.position.longitude.degrees", "179")
            zavo.set("parameters.base.position.longitude.minutes", "59")
            zavo.set("parameters.base.position.longitude.seconds", "59.999")
            zavo.set("parameters.base.position.height", "-12345.6789")
            const panel = makePanel(data.width)
            const section = open(panel, "Base")
            for (const name of ["latitude", "longitude", "height"])
                waitForItemPolished(Find.item(section, o => o.objectName === name))
            for (const name of ["latitude", "longitude"]) {
                const row = Find.item(section, o => o.objectName === name)
                compare(row.height, data.stacked ? 2 * 42 : 42, name)
                const label = Find.item(row, o => o.text === (name === "latitude" ? "Latitude" : "Longitude"))
                verify(label.width >= label.leastWidth && !label.truncated, name + " label " + label.width + " px")
                const direction = Find.item(row, o => o.objectName === "direction")
                for (const part of ["degrees", "minutes", "seconds"]) {
                    const input = field(section, name, part)
                    const left = input.mapToItem(row, 0, 0)
                    verify(left.x >= 0 && left.x + input.width <= row.width, name + " " + part + " inside its row")
                    verify(input.contentWidth <= input.width - input.leftPadding - input.rightPadding + 1,
                           name + " " + part + " \"" + input.text + "\" shows whole: " + input.contentWidth + " px in " + input.width + " px")
                    verify(input.font.pointSize >= 12 - 3, name + " " + part + " at " + input.font.pointSize + " points")
                    compare(input.font.pointSize, field(section, name, "degrees").font.pointSize, name + " " + part + " at the row's one size")
                    verify(left.y >= label.mapToItem(row, 0, label.height).y - 1 || left.x >= label.mapToItem(row, label.width, 0).x,
                           name + " " + part + " beside or below the label")
                    verify(left.x + input.width <= direction.mapToItem(row, 0, 0).x || left.y >= direction.height,
                           name + " " + part + " clear of the direction")
                }
            }
            const height = field(section, "height")
            compare(height.text, "-12345.6789")
            verify(height.contentWidth <= height.width - height.leftPadding - height.rightPadding + 1,
                   "the whole height shows: " + height.contentWidth + " px in " + height.width + " px")
        }

        // The titles of the ports table and of the base profile's table on
        // the panel of the least window (a third of 640) and wider, in both
        // languages: every title whole, its words unbroken, none drawn over
        // its neighbour, and the columns of the rows under their titles.
        function test_tableTitlesWhole_data() {
            const out = []
            for (const language of ["en", "ru"])
                for (const table of ["ports", "profile"])
                    for (const width of [200, 330, 500])
                        out.push({ tag: table + " " + language + " " + width, language: language, table: table,
                                   width: width })
            return out
        }

        function test_tableTitlesWhole(data) {
            const ru = data.language === "ru"
            if (ru)
                verify(Translations.load("ru"))
            try {
                setChoice("parameters.ports.rxMode", ["NONE", "NMEA", "RTCM3"], -1)
                setChoice("parameters.ports.txMode", ["NONE", "NMEA", "RTCM3"], -1)
                setChoice("parameters.ports.response", ["ON", "OFF"], -1)
                zavo.returns("parameters.ports.portTurnedOn", true)
                zavo.rows("parameters.ports", portRows())
                zavo.rows("parameters.base.profile", [{ port: "COM1", name: "RTCM1005", trigger: "ONTIME",
                                                         period: "10", offset: "0" }])
                const panel = makePanel(data.width)
                const ports = data.table === "ports"
                const section = open(panel, ports ? (ru ? "Порты" : "Ports") : (ru ? "База" : "Base"))
                const list = Find.item(section, o => ("headerItem" in o) && o.headerItem
                                                     && (ports ? ("widthRsp" in o) : ("widthPeriod" in o)))
                verify(list !== null)
                waitForRendering(list)
                compare(Shrink.faults(list.headerItem, Fit), "")
                const titles = Find.all(list.headerItem, o => Fit.isText(o) && o.text !== "")
                const row = list.itemAtIndex(0)
                const cells = Array.from(row.children).filter(c => c.visible && c.width > 0)
                compare(cells.length, titles.length)
                for (let i = 0; i < titles.length; ++i)
                    verify(Math.abs(cells[i].x - titles[i].x) <= 2.5 && Math.abs(cells[i].width - titles[i].width) <= 0.5,
                           titles[i].text + " over its column: " + titles[i].x + " / " + cells[i].x)
            } finally {
                Translations.unload()
            }
        }

        function test_profile() {
            zavo.set("parameters.base.profile.fileName", "rtk base")
            zavo.set("parameters.base.profile.profiles", ["default", "rtk base", "static"])
            const panel = makePanel()
            const section = open(panel, "Base")
            const fileName = Find.item(section, o => o.objectName === "fileName")
            compare(fileName.text, "rtk base")
            compare(fileName.font.capitalization, Font.AllUppercase)
            const send = Find.item(section, o => o.objectName === "send" && ("srcUp" in o))
            verify(!send.visible)
            zavo.rows("parameters.base.profile", [{ port: "COM1", name: "RTCM1005", trigger: "ONTIME",
                                                     period: "10", offset: "0" }])
            verify(send.visible)
            zavo.clearCalls()
            click(send)
            compare(zavo.calls, ["parameters.base.profile.send", "messages.update"])

            // The chooser highlights the current profile.
            zavo.clearCalls()
            click(Find.item(section, o => o.objectName === "open"))
            tryVerify(() => panel.depth === 2 && !panel.busy)
            wait(50)
            compare(panel.currentItem.name, "Profiles")
            const chooser = Find.item(panel.currentItem, o => ("modelProfile" in o))
            compare(chooser.curIndex, 1)
            click(Find.item(chooser, o => o.text === "static"))
            tryVerify(() => panel.depth === 1 && !panel.busy)
            compare(zavo.calls, ["parameters.base.profile.open(static)"])

            // A current profile that is not listed highlights nothing.
            zavo.set("parameters.base.profile.fileName", "gone")
            click(Find.item(section, o => o.objectName === "open"))
            tryVerify(() => panel.depth === 2 && !panel.busy)
            wait(50)
            const other = Find.item(panel.currentItem, o => ("modelProfile" in o))
            compare(other.curIndex, -1)
            compare(Find.all(other, o => ("modelData" in o) && o.color === other.colorSelected).length, 0)
            keyClick(Qt.Key_Escape)
            tryVerify(() => panel.depth === 1 && !panel.busy)
            compare(zavo.calls, ["parameters.base.profile.open(static)"])
            compare(zavo.violations, [])
        }

        function elevationField(section) {
            return Find.item(Find.item(section, o => o.objectName === "elevation"),
                             o => ("passwordEye" in o) && ("value" in o))
        }

        function test_rawData() {
            zavo.set("parameters.rawData.elevationMask.value", "10")
            zavo.set("parameters.rawData.profile.fileName", "raw")
            const panel = makePanel()
            const section = open(panel, "Raw Data")
            verify(visibleText(section, "Elevation cut-off, \u00b0") !== null)
            verify(visibleText(section, "Common") !== null)
            const field = elevationField(section)
            compare(field.text, "10")
            zavo.clearCalls()

            // Unchanged: nothing.
            typeIn(field, "10")
            keyClick(Qt.Key_Return)
            compare(zavo.calls, [])
            // A valid value is written on commit.
            typeIn(field, "-12.5")
            keyClick(Qt.Key_Return)
            compare(zavo.calls, ["parameters.rawData.elevationMask.value=-12.5"])
            // Letters and a comma cannot be typed; out of range is refused
            // and named on the status line.
            zavo.clearCalls()
            typeIn(field, "1a,5")
            compare(field.text, "15")
            typeIn(field, "95")
            compare(root.mainModel.lastError, "Elevation cut-off, \u00b0 must be in the range -90\u00b0..90\u00b0")
            keyClick(Qt.Key_Return)
            compare(zavo.calls, [])
            compare(field.text, "-12.5")
            // The model's value shows at once.
            zavo.set("parameters.rawData.elevationMask.value", "5")
            compare(field.text, "5")
            // An empty profile: no send button.
            verify(!Find.item(section, o => o.objectName === "send" && ("srcUp" in o)).visible)
            compare(zavo.violations, [])
        }

        function test_russian() {
            verify(Translations.load("ru"))
            setChoice("parameters.ports.rxMode", ["NONE"], 0)
            zavo.rows("parameters.ports", [{ name: "A", rxMode: "NONE", txMode: "NONE", response: "" }])
            const panel = makePanel()
            for (const t of ["Сообщения", "Порты", "База", "Сырые данные"])
                verify(Find.item(panel, o => o.name === t) !== null, t)
            let section = open(panel, "Сообщения")
            for (const t of ["Порт", "Тип", "Триггер", "Период, с", "Сдвиг, с"])
                verify(visibleText(section, t) !== null, t)
            click(Find.item(panel, o => o.name === "Сообщения" && !("page" in o)))
            section = open(panel, "Порты")
            for (const t of ["Порт", "Rx", "Tx", "Ответ", "Общий выбор для Rx и Tx режимов"])
                verify(visibleText(section, t) !== null, t)
            click(Find.item(panel, o => o.name === "Порты" && !("page" in o)))
            section = open(panel, "База")
            for (const t of ["Позиция", "Широта", "Долгота", "Высота, м", "Сообщения", "Порт", "Имя", "Триггер",
                             "Период, с", "Сдвиг, с"])
                verify(visibleText(section, t) !== null, t)
            // The button labels are the same in every language.
            compare(["fixPosition", "fixAuto", "refAutoOn", "refAutoOff"].map(n => button(section, n).text),
                    ["Fix Position", "Fix Auto", "RefAutoSetup\nON", "RefAutoSetup\nOFF"])
            click(Find.item(panel, o => o.name === "База" && !("page" in o)))
            section = open(panel, "Сырые данные")
            for (const t of ["Общее", "Угол возвышения, \u00b0"])
                verify(visibleText(section, t) !== null, t)
            click(Find.item(section, o => o.objectName === "open"))
            tryVerify(() => panel.depth === 2 && !panel.busy)
            compare(panel.currentItem.name, "Профили")
        }
    }
}
