import QtQuick
import QtTest
import Enums
import Kit
import "qrc:/main/Qml" as Main
import "qrc:/main/Qml/Android" as Android
import "qrc:/main/Qml/Satellites" as Satellites
import "qrc:/main/Qml/Satellites/Map/ControlPanel" as ControlPanel
import "qrc:/main/Qml/Satellites/Map" as MapParts
import "content/Find.js" as Find

// The satellites page over the real satellites model, fed by a scripted
// Razero receiver on 127.0.0.1: the table, the sky plot, the system
// switches and the elevation mask, desktop and portrait.
Harness {
    id: root

    width: 1000
    height: 700

    readonly property string maskRead: "$ElMask$GET,EMP\r\n"
    readonly property string sa6Request: "$GET,MSG,SA6\r\n"
    // GPS 5 at elevation 10, azimuth 300, not used; GLONASS 6 at 45, used.
    readonly property string twoSystems: "2,70,120,45,40,0,0,0,0,0,U,5,300,10,35,30,0,0,0,0,_"

    Component {
        id: peerComponent

        ReceiverPeer {}
    }

    Component {
        id: desktopComponent

        Main.Satellites {}
    }

    Component {
        id: portraitComponent

        Android.Satellites {
            page: Enums.LastActivePage.Satellites
        }
    }

    Component {
        id: mapComponent

        Item {
            id: holder

            property alias map: map
            required property var model
            required property var modelSystems

            width: 600
            height: 500

            Satellites.Map {
                id: map

                model: holder.model
                modelSystems: holder.modelSystems
            }
        }
    }

    Component {
        id: holderComponent

        Item {}
    }

    Component {
        id: systemsComponent

        ControlPanel.Systems {
            width: 600
            height: 60
        }
    }

    // A satellites model of a family without an elevation mask.
    QtObject {
        id: noMaskModel

        property bool noElMask: false
        signal elevationMaskUpdated(int value)
    }

    Component {
        id: controlPanelComponent

        MapParts.ControlPanel {
            width: 600
            nameElMask: "Elevation Mask"
            errorElMask: "out of range"
            validatorElMask: IntValidator {
                bottom: -1
                top: 90
            }
        }
    }

    // Another page's field, to take the focus from the mask field.
    Component {
        id: elsewhereComponent

        TextInput {
            x: 10
            y: 10
            width: 100
            height: 30
            text: "elsewhere"
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    Component {
        id: systemRows

        ListModel {}
    }

    TestCase {
        id: test

        name: "Satellites"
        when: windowShown

        property var peer: null
        property var view: null

        function init() {
            root.reset()
            peer = createTemporaryObject(peerComponent, root)
            root.communicationModel.razeroModel = { "satellites": peer.razeroModel.satellites }
            root.settingsModel.family = "razero"
            root.settingsModel.satSystems = peer.satSystems
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Satellites
        }

        // The views go before the peer and its models.
        function cleanup() {
            if (view) {
                view.destroy()
                view = null
                wait(0)
            }
        }

        // The page on a connected receiver that has been asked for its mask
        // and its satellites.
        function open(component, properties) {
            verify(peer.connectDevice())
            view = createTemporaryObject(component, root.contentItem, properties || {})
            verify(view)
            root.mainModel.connectDevice()
            verify(peer.waitReceived(maskRead))
            verify(peer.waitReceived(sa6Request))
            return view
        }

        function list() {
            return Find.item(view, o => ("indexAtPos" in o))
        }

        function rows() {
            return Find.all(list(), o => ("snr6" in o) && ("visibleStatus" in o))
        }

        function headers() {
            return Find.all(list(), o => typeof o.getTitle === "function")
        }

        function skyPlot() {
            return Find.item(view, o => ("xCenter" in o) && !("heightCell" in o) && !("satID" in o))
        }

        function icons() {
            return Find.all(view, o => ("satID" in o) && ("el" in o))
        }

        function icon(satID) {
            return icons().find(o => o.satID === satID)
        }

        function field() {
            return Find.item(view, o => o.objectName === "elMaskField")
        }

        function maskRing() {
            return Find.item(view, o => o.objectName === "elMask")
        }

        function boxes() {
            return Find.all(view, o => ("checked" in o) && ("indicator" in o))
        }

        // The texts of a header or a row, left to right.
        function texts(item) {
            return Find.all(item, o => ("text" in o) && ("fontShift" in o))
                       .sort((a, b) => a.mapToItem(item, 0, 0).x - b.mapToItem(item, 0, 0).x)
                       .map(o => o.text)
        }

        // An SA6 field list of n used GPS satellites 1 to n at 40 degrees.
        function sats(n) {
            let fields = "" + n
            for (let i = 1; i <= n; ++i)
                fields += "," + i + ",100,40,40,0,0,0,0,0,U"
            return fields
        }

        function receiveMask(value) {
            peer.mask(value)
            tryCompare(field(), "text", value)
        }

        function titleOf(header) {
            return Find.item(header, c => c.objectName === "title").text
        }

        // The headers shown, top to bottom, with the rows under them.
        function shownSections() {
            const table = list()
            const shown = headers().filter(h => h.visible)
            shown.sort((a, b) => a.y - b.y)
            return shown.map(h => {
                const below = rows().filter(r => r.visible && r.y > h.y).sort((a, b) => a.y - b.y)[0]
                return titleOf(h) + " over " + (below ? below.satID : "none")
            })
        }

        function test_sectionsTitledByTheModel() {
            open(desktopComponent)
            peer.sa6(twoSystems)
            tryCompare(list(), "count", 2)
            waitForRendering(view)
            compare(shownSections(), ["GPS (0/1) over 5", "GLONASS (1/1) over 6"])
            compare(peer.razeroModel.satellites.title("GPS"), "GPS (0/1)")
            const gps = headers().find(h => titleOf(h) === "GPS (0/1)")
            compare(texts(gps), ["GPS (0/1)", "ID", "EL", "AZ", "ST", "C/A", "P1", "P2", "L2C", "L5", "L1C"])

            // Eleven equal columns; the GPS row is dimmed, GLONASS is in use.
            const table = list()
            fuzzyCompare(table.widthCell, table.width / 11, 0.001)
            const gpsRow = rows().find(r => r.satID === "5")
            const glonassRow = rows().find(r => r.satID === "6")
            compare(texts(gpsRow), ["5", "10", "300", "_", "35", "30", "", "", "", ""])
            compare(gpsRow.opacity, 0.3)
            compare(glonassRow.opacity, 1)
            compare(texts(glonassRow).slice(-1), ["0"])

            // The next message with another count updates the title.
            peer.sa6("2,70,120,45,40,0,0,0,0,0,U,5,300,10,35,30,0,0,0,0,U")
            tryCompare(gps, "visible", true)
            tryVerify(() => shownSections()[0] === "GPS (1/1) over 5")

            // Headers that the view reuses name their new sections.
            peer.sa6("1,103,10,20,30,0,0,0,0,0,U")
            tryVerify(() => shownSections().join() === "Galileo (1/1) over 3")
            peer.sa6("3,5,300,10,35,30,0,0,0,0,U,70,120,45,40,0,0,0,0,0,U,103,10,20,30,0,0,0,0,0,U")
            tryVerify(() => shownSections().length === 3)
            compare(shownSections(), ["GPS (1/1) over 5", "GLONASS (1/1) over 6", "Galileo (1/1) over 3"])
        }

        function test_statusOnTheStatusLine_data() {
            return [
                { tag: "ephemeris", status: "E", text: "E: Ephemeris is not available" },
                { tag: "used", status: "U", text: "U: Satellite is used to calculate the position" },
                { tag: "unknown letter", status: "X", text: "X: Undescribed status" },
            ]
        }

        function test_statusOnTheStatusLine(data) {
            open(desktopComponent)
            peer.sa6("1,7,30,40,41,0,0,0,0,0," + data.status)
            tryCompare(list(), "count", 1)
            waitForRendering(view)
            const status = Find.item(rows()[0], o => o.objectName === "status")
            mouseClick(status)
            compare(root.mainModel.messages, [data.text])
        }

        // Without answers the model empties its rows after its silence
        // time (6 s), and the table with it.
        function test_silentPeerEmptiesTheTable() {
            open(desktopComponent)
            peer.sa6(twoSystems)
            tryCompare(list(), "count", 2)
            tryCompare(list(), "count", 0, 9000)
            tryVerify(() => headers().every(h => !h.visible))
        }

        function test_skyPlotPositions() {
            open(desktopComponent)
            // GPS 1 in the zenith, GPS 2 at 45 degrees due east, GPS 3 on
            // the horizon due south, GPS 4 on the horizon due west.
            peer.sa6("4,1,0,90,40,0,0,0,0,0,U,2,90,45,40,0,0,0,0,0,U,3,180,0,40,0,0,0,0,0,U,4,270,0,40,0,0,0,0,0,U")
            tryVerify(() => icons().length === 4)
            const plot = skyPlot()
            verify(plot.radius > 50)
            compare(plot.radius, Math.min(plot.width, plot.height) / 2)
            function centre(satID) {
                const sat = icon(satID)
                return Qt.point(sat.x + sat.width / 2, sat.y + sat.height / 2)
            }
            fuzzyCompare(centre("1").x, plot.xCenter, 0.5)
            fuzzyCompare(centre("1").y, plot.yCenter, 0.5)
            fuzzyCompare(centre("2").x, plot.xCenter + plot.radius / 2, 0.5)
            fuzzyCompare(centre("2").y, plot.yCenter, 0.5)
            fuzzyCompare(centre("3").x, plot.xCenter, 0.5)
            fuzzyCompare(centre("3").y, plot.yCenter + plot.radius, 0.5)
            fuzzyCompare(centre("4").x, plot.xCenter - plot.radius, 0.5)
            fuzzyCompare(centre("4").y, plot.yCenter, 0.5)
            compare(icon("1").source, Qt.resolvedUrl("qrc:/assets/satellites/gps.svg"))

            // A narrower window moves every icon with the disc.
            view.width = 700
            fuzzyCompare(centre("2").x, plot.xCenter + plot.radius / 2, 0.5)
            fuzzyCompare(centre("3").y, plot.yCenter + plot.radius, 0.5)
        }

        function test_maskRing() {
            open(desktopComponent)
            const ring = maskRing()
            verify(!ring.visibleCircle)
            verify(!ring.visibleText)
            receiveMask("15")
            compare(ring.degrees, 15)
            verify(ring.visibleCircle)
            const line = Find.item(ring, o => o.objectName === "ring")
            verify(line.visible)
            fuzzyCompare(line.width, ring.width * 75 / 90, 0.01)
            compare(line.border.width, 4)
            verify(Find.all(ring, o => o.text === "15\u00B0" && o.visible).length === 2)

            // A mask of 0 takes the ring and its labels away.
            peer.razeroModel.satellites.setElevationMask(0)
            verify(peer.waitReceived("$ElMask$SET,EMP,0\r\n"))
            peer.mark()
            peer.confirm("ElMask", true)
            verify(peer.waitReceived(maskRead))
            peer.mask("0")
            tryCompare(ring, "visibleCircle", false)
            compare(Find.all(ring, o => ("font" in o) && o.visible).length, 0)
        }

        function test_hidingASystem() {
            open(desktopComponent)
            peer.sa6(twoSystems)
            tryVerify(() => icons().length === 2)
            verify(icon("5").visible)
            verify(icon("6").visible)
            // GPS 5 is not used: drawn faint.
            compare(icon("5").opacity, 0.1)
            compare(icon("6").opacity, 1)
            waitForRendering(view)
            const glonass = boxes().find(b => b.text === "GLONASS")
            verify(glonass.checked)

            // A left click switches GLONASS off: its box and, from the next
            // message on, its satellites.
            mouseClick(glonass)
            verify(!glonass.checked)
            compare(peer.satSystems.data(peer.satSystems.index(1, 0), 258), false)
            peer.sa6(twoSystems)
            tryVerify(() => icons().length === 2 && !icon("6").visible)
            verify(icon("5").visible)

            // Once more: back on.
            mouseClick(glonass)
            verify(glonass.checked)
            peer.sa6(twoSystems)
            tryVerify(() => icons().length === 2 && icon("6").visible)

            // A right click on GPS leaves GPS alone.
            const gps = boxes().find(b => b.text === "GPS")
            mouseClick(gps, gps.width / 2, gps.height / 2, Qt.RightButton)
            compare(boxes().map(b => b.checked), [true, false, false, false, false, false, false])
            peer.sa6(twoSystems)
            tryVerify(() => icons().length === 2 && !icon("6").visible)
            verify(icon("5").visible)
        }

        function test_setOneVisible() {
            open(desktopComponent)
            waitForRendering(view)
            peer.satSystems.setOneVisible(2)
            compare(boxes().map(b => b.checked), [false, false, true, false, false, false, false])
            // An index outside the list changes nothing.
            peer.satSystems.setOneVisible(7)
            compare(boxes().map(b => b.checked), [false, false, true, false, false, false, false])
        }

        function test_committedMask() {
            open(desktopComponent)
            receiveMask("10")
            peer.mark()
            const edit = field()
            mouseClick(edit)
            edit.selectAll()
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_5)
            keyClick(Qt.Key_Return)
            verify(peer.waitReceived("$ElMask$SET,EMP,15\r\n"))
            compare(root.mainModel.lastError, "")
            peer.confirm("ElMask", true)
            verify(peer.waitReceived(maskRead))
            peer.mask("15")
            tryVerify(() => maskRing().degrees === 15)
            compare(edit.text, "15")
        }

        function test_typedMaskThatIsRefused_data() {
            return [
                { tag: "letters", keys: [Qt.Key_A, Qt.Key_B, Qt.Key_C], error: "" },
                { tag: "above 90", keys: [Qt.Key_9, Qt.Key_1],
                  error: "Elevation Mask must be in the range -1\u00B0..90\u00B0" },
                { tag: "below -1", keys: [Qt.Key_Minus, Qt.Key_5], error: "" },
            ]
        }

        function test_typedMaskThatIsRefused(data) {
            open(desktopComponent)
            receiveMask("10")
            peer.mark()
            const edit = field()
            mouseClick(edit)
            edit.selectAll()
            for (const key of data.keys)
                keyClick(key)
            compare(root.mainModel.lastError, data.error)
            keyClick(Qt.Key_Return)
            compare(edit.text, "10")
            // Focus elsewhere: still nothing.
            view.forceActiveFocus()
            compare(edit.text, "10")
            wait(300)
            verify(!peer.received().includes("SET"))
        }

        // What reaches the commit without the keyboard (a field hidden
        // while it has the focus, a text set from outside).
        function test_committedTextThatIsNoMask_data() {
            return [
                { tag: "letters", text: "abc" },
                { tag: "empty", text: "" },
                { tag: "minus alone", text: "-" },
                { tag: "91", text: "91" },
                { tag: "-2", text: "-2" },
                { tag: "number with letters", text: "12abc" },
            ]
        }

        function test_committedTextThatIsNoMask(data) {
            open(desktopComponent)
            receiveMask("10")
            peer.mark()
            const edit = field()
            edit.text = data.text
            edit.setValue()
            compare(edit.text, "10")
            compare(root.mainModel.lastError, "Elevation Mask must be in the range -1\u00B0..90\u00B0")
            wait(300)
            verify(!peer.received().includes("SET"))
        }

        function test_committedBounds_data() {
            return [
                { tag: "-1", text: "-1", sent: "-1" },
                { tag: "90", text: "90", sent: "90" },
                { tag: "0", text: "0", sent: "0" },
            ]
        }

        function test_committedBounds(data) {
            open(desktopComponent)
            receiveMask("10")
            root.mainModel.error("unrelated")
            const edit = field()
            edit.text = data.text
            edit.setValue()
            verify(peer.waitReceived("$ElMask$SET,EMP," + data.sent + "\r\n"))
            compare(root.mainModel.lastError, "")
        }

        // The views are built anew on every connection; the same mask is
        // shown again.
        function test_maskAfterReconnection() {
            open(desktopComponent)
            receiveMask("15")
            peer.disconnectDevice()
            root.mainModel.disconnectDevice()
            view.destroy()
            view = null
            wait(0)

            peer.mark()
            open(desktopComponent)
            compare(field().text, "")
            receiveMask("15")
            compare(maskRing().degrees, 15)
            verify(maskRing().visibleCircle)

            // A view made after the read shows the mask at once.
            const late = createTemporaryObject(mapComponent, root.contentItem,
                                               { "model": peer.razeroModel.satellites, "modelSystems": peer.satSystems })
            const lateField = Find.item(late, o => o.objectName === "elMaskField")
            compare(lateField.text, "15")
            compare(Find.item(late, o => o.objectName === "elMask").degrees, 15)
            late.destroy()
            wait(0)
        }

        // Every read shows the mask again, also an unchanged one, over what
        // the field showed: leaving the page and coming back after a set
        // that the receiver refused puts the receiver's mask back.
        function test_everyReadShowsTheMask() {
            open(desktopComponent)
            receiveMask("15")
            const edit = field()
            edit.text = "20"
            edit.setValue()
            verify(peer.waitReceived("$ElMask$SET,EMP,20\r\n"))
            peer.confirm("ElMask", false)
            // A message after the refusal: once it is shown, the refusal
            // has been read.
            peer.sa6(twoSystems)
            tryCompare(list(), "count", 2)
            compare(edit.text, "20")
            peer.mark()
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Satellites
            verify(peer.waitReceived(maskRead))
            peer.mask("15")
            tryCompare(edit, "text", "15")
        }

        function test_writeNotCarriedOut_data() {
            return [
                { tag: "refused", refused: true, error: "The receiver refused the elevation mask" },
                { tag: "unanswered", refused: false, error: "There is no response from the receiver" },
            ]
        }

        // A set the receiver refuses or leaves unanswered: the field shows
        // the receiver's mask again and the status line says why. The field
        // commits as its page is left; clicks elsewhere, while the set waits
        // and after it, send nothing more.
        function test_writeNotCarriedOut(data) {
            peer.attach(root.mainModel)
            open(desktopComponent)
            receiveMask("15")
            peer.mark()
            const elsewhere = createTemporaryObject(elsewhereComponent, root.contentItem)
            const edit = field()
            mouseClick(edit)
            edit.selectAll()
            keyClick(Qt.Key_2)
            keyClick(Qt.Key_0)
            const set = "$ElMask$SET,EMP,20\r\n"
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            verify(peer.waitReceived(set))
            mouseClick(elsewhere)
            verify(!edit.activeFocus)

            if (data.refused) {
                peer.confirm("ElMask", false)
                // The receiver's mask is read again.
                verify(peer.waitReceived(maskRead))
                peer.mask("15")
            }
            tryCompare(root.mainModel, "lastError", data.error, 6000)
            tryCompare(edit, "text", "15")
            compare(maskRing().degrees, 15)

            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Satellites
            mouseClick(edit)
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            mouseClick(elsewhere)
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Satellites
            mouseClick(edit)
            mouseClick(elsewhere)
            wait(300)
            compare(peer.received().split("SET").length - 1, 1, peer.received())
            compare(edit.text, "15")
            peer.attach(null)
        }

        // The refusal, and the mask read back after it, come while the
        // user types the next mask: the typing stays, the ring shows the
        // receiver's mask, and the mask typed last goes out.
        function test_readBackWhileTyping() {
            open(desktopComponent)
            receiveMask("15")
            peer.mark()
            const edit = field()
            mouseClick(edit)
            edit.selectAll()
            keyClick(Qt.Key_2)
            keyClick(Qt.Key_0)
            keyClick(Qt.Key_Return)
            verify(peer.waitReceived("$ElMask$SET,EMP,20\r\n", 10000))
            edit.selectAll()
            keyClick(Qt.Key_3)
            peer.confirm("ElMask", false)
            verify(peer.waitReceived(maskRead, 10000))
            peer.mask("12")
            tryVerify(() => maskRing().degrees === 12, 10000)
            compare(edit.text, "3", "the read-back leaves the typing alone")
            keyClick(Qt.Key_0)
            keyClick(Qt.Key_Return)
            verify(peer.waitReceived("$ElMask$SET,EMP,30\r\n", 10000))
            compare(peer.received().split("SET").length - 1, 2, peer.received())
        }

        // The refusal and the mask read back after it come between the
        // user's selection of the mask written (Ctrl+A) and the first key
        // of the next: the selection stays, and the mask typed goes out.
        function test_readBackBeforeTheFirstKey() {
            open(desktopComponent)
            receiveMask("15")
            peer.mark()
            const edit = field()
            mouseClick(edit)
            edit.selectAll()
            keyClick(Qt.Key_2)
            keyClick(Qt.Key_0)
            keyClick(Qt.Key_Return)
            verify(peer.waitReceived("$ElMask$SET,EMP,20\r\n", 10000))
            keySequence(StandardKey.SelectAll)
            peer.confirm("ElMask", false)
            verify(peer.waitReceived(maskRead, 10000))
            peer.mask("12")
            tryVerify(() => maskRing().degrees === 12, 10000)
            compare(edit.text, "20", "the read-back waits")
            compare(edit.selectedText, "20")
            keyClick(Qt.Key_2)
            keyClick(Qt.Key_5)
            keyClick(Qt.Key_Return)
            verify(peer.waitReceived("$ElMask$SET,EMP,25\r\n", 10000))
            compare(peer.received().split("SET").length - 1, 2, peer.received())
            compare(root.mainModel.lastError, "")
        }

        function test_dragPausesTheRequest() {
            open(desktopComponent)
            peer.sa6(sats(20))
            const table = list()
            tryCompare(table, "count", 20)
            waitForRendering(view)
            const x = table.width / 2
            mousePress(table, x, table.height - 20)
            for (let step = 1; step <= 10; ++step)
                mouseMove(table, x, table.height - 20 - step * 20)
            tryVerify(() => table.moving)
            peer.mark()
            wait(1500)
            verify(!peer.received().includes(sa6Request))
            mouseRelease(table, x, table.height - 220)
            tryVerify(() => !table.moving, 5000)
            verify(peer.waitReceived(sa6Request))
        }

        // A message that keeps the set of satellites updates the rows and the
        // sky plot markers in place: the same delegates, the view where the
        // user left it, the current row kept, only the new values shown.
        function test_sameSetUpdatedInPlace() {
            open(desktopComponent)
            peer.sa6(sats(20))
            const table = list()
            tryCompare(table, "count", 20)
            waitForRendering(view)
            table.contentY = table.originY + 3 * table.heightCell + 10
            table.movementEnded()
            table.currentIndex = 5
            const top = table.contentY
            const rowsBefore = rows()
            const iconsBefore = icons()
            verify(rowsBefore.length > 0)
            verify(iconsBefore.length > 0)
            const resets = createTemporaryObject(spyComponent, root, { target: peer.razeroModel.satellites, signalName: "modelReset" })
            const changes = createTemporaryObject(spyComponent, root, { target: peer.razeroModel.satellites, signalName: "dataChanged" })
            // Satellite 4 only: another azimuth and signal.
            peer.sa6(sats(20).replace(",4,100,40,40,", ",4,200,40,47,"))
            tryVerify(() => rows().some(r => r.satID === "4" && r.snr1 === "47"))
            compare(resets.count, 0)
            compare(changes.count, 1)
            compare(table.count, 20)
            compare(table.contentY, top)
            compare(table.currentIndex, 5)
            const rowsAfter = rows()
            compare(rowsAfter.length, rowsBefore.length)
            verify(rowsAfter.every(r => rowsBefore.indexOf(r) >= 0), "no row was built anew")
            const iconsAfter = icons()
            compare(iconsAfter.length, iconsBefore.length)
            verify(iconsAfter.every(i => iconsBefore.indexOf(i) >= 0), "no marker was built anew")
            compare(icon("4").az, 200)
        }

        // The row at the top stays there when the rows are rebuilt.
        function test_topRowKept() {
            open(desktopComponent)
            peer.sa6(sats(20))
            const table = list()
            tryCompare(table, "count", 20)
            table.positionViewAtIndex(3, ListView.Beginning)
            table.movementEnded()
            compare(table.indexAtPos, 3)
            peer.sa6(sats(19))
            tryCompare(table, "count", 19)
            compare(table.indexAt(table.contentX, table.contentY), 3)
            compare(table.indexAtPos, 3)

            // The top on the section header: the first row of the section.
            table.contentY = table.originY
            table.movementEnded()
            compare(table.indexAtPos, 0)
        }

        // Leaving the page stops the satellite request; coming back, once
        // the receiver has answered what it was asked, asks for the mask and
        // the satellites again.
        function test_pagingStopsTheRequest() {
            open(desktopComponent)
            receiveMask("10")
            peer.sa6(sats(2))
            tryCompare(list(), "count", 2)
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            verify(!view.visible)
            peer.mark()
            wait(1300)
            compare(peer.received(), "")
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Satellites
            verify(view.visible)
            verify(peer.waitReceived(maskRead + sa6Request))

            // A disconnection stops it as well.
            root.mainModel.disconnectDevice()
            peer.disconnectDevice()
            verify(peer.connectDevice())
            wait(1300)
            compare(peer.received(), "")
        }

        // Committing the text the field already shows sends nothing and
        // leaves the status line alone.
        function test_sameMaskSendsNothing() {
            open(desktopComponent)
            receiveMask("10")
            peer.mark()
            root.mainModel.error("unrelated")
            const edit = field()
            mouseClick(edit)
            edit.selectAll()
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_0)
            keyClick(Qt.Key_Return)
            compare(root.mainModel.lastError, "unrelated")
            wait(300)
            verify(!peer.received().includes("SET"))
        }

        function test_maskAtTheZenith() {
            open(desktopComponent)
            receiveMask("90")
            const ring = maskRing()
            const line = Find.item(ring, o => o.objectName === "ring")
            verify(ring.visibleCircle)
            compare(line.width, 0)
            verify(Find.all(ring, o => o.text === "90\u00B0" && o.visible).length === 2)
            peer.razeroModel.satellites.setElevationMask(-1)
            peer.confirm("ElMask", true)
            verify(peer.waitReceived(maskRead))
            peer.mask("-1")
            tryCompare(ring, "visibleCircle", false)
            compare(field().text, "-1")
        }

        // A model that says it has no mask hides the editor; the system
        // boxes take the whole strip.
        function test_noElMaskHidesTheEditor_data() {
            return [{ tag: "no mask", model: noMaskModel, shown: false },
                    { tag: "satellites", model: null, shown: true }]
        }

        function test_noElMaskHidesTheEditor(data) {
            const panel = createTemporaryObject(controlPanelComponent, root.contentItem,
                                                { "model": data.model || peer.razeroModel.satellites,
                                                  "modelSystems": peer.satSystems })
            const block = Find.item(panel, o => o.objectName === "elMaskBlock")
            compare(block.visible, data.shown)
            const strip = Find.item(panel, o => o.objectName === "systems")
            compare(strip.width, data.shown ? 600 - 160 - 8 : 600)
            panel.destroy()
            wait(0)
        }

        function test_noFamilyLoadsNoTable_data() {
            return [{ tag: "none", family: "" }, { tag: "zavo", family: "zavo" }]
        }

        function test_noFamilyLoadsNoTable(data) {
            root.settingsModel.family = data.family
            verify(peer.connectDevice())
            view = createTemporaryObject(desktopComponent, root.contentItem)
            root.mainModel.connectDevice()
            const table = Find.item(view, o => o.objectName === "table")
            compare(table.source, "")
            compare(table.item, null)
            verify(view.modelSatellites === undefined)
            compare(icons().length, 0)
            verify(skyPlot().radius > 0)
            wait(300)
            compare(peer.received(), "")
            root.mainModel.disconnectDevice()
        }

        function test_portrait() {
            root.settingsModel.pages.satellites = 1
            open(portraitComponent)
            const swipe = Find.item(view, o => ("pages" in o) && ("restored" in o))
            compare(swipe.currentIndex, 1)
            compare(root.settingsModel.pages.satellites, 1)
            peer.sa6(twoSystems)
            // Both tabs are there whichever is shown.
            tryVerify(() => icons().length === 2)
            tryCompare(list(), "count", 2)
            const tabs = Find.all(view, o => ("checkable" in o) && ("title" in o))
            compare(tabs.map(t => t.title), ["Table", "Skyplot"])
            mouseClick(tabs[0])
            tryCompare(swipe, "currentIndex", 0)
            compare(root.settingsModel.pages.satellites, 0)
        }

        // A stored tab outside the two opens the first one.
        function test_portraitStoredTabOutside_data() {
            return [{ tag: "one past the last", stored: 2 }, { tag: "negative", stored: -1 }]
        }

        function test_portraitStoredTabOutside(data) {
            root.settingsModel.pages.satellites = data.stored
            open(portraitComponent)
            const swipe = Find.item(view, o => ("pages" in o) && ("restored" in o))
            compare(swipe.currentIndex, 0)
            const tabs = Find.all(view, o => ("checkable" in o) && ("title" in o))
            verify(tabs[0].checked)
        }

        function test_portraitOpensOnStoredTab() {
            root.settingsModel.pages.satellites = 0
            let writes = 0
            const counter = root.settingsModel.pages.satellitesChanged
            function count() { ++writes }
            counter.connect(count)
            open(portraitComponent)
            const swipe = Find.item(view, o => ("pages" in o) && ("restored" in o))
            compare(swipe.currentIndex, 0)
            compare(writes, 0)
            swipe.setCurrentIndex(1)
            compare(writes, 1)
            swipe.setCurrentIndex(1)
            compare(writes, 1)
            counter.disconnect(count)
        }

        function test_zavoEditor() {
            root.settingsModel.family = "zavo"
            const holder = createTemporaryObject(mapComponent, root.contentItem,
                                                 { "model": peer.razeroModel.satellites, "modelSystems": peer.satSystems })
            const label = Find.item(holder, o => ("text" in o) && o.text.startsWith("Elevation"))
            compare(label.text, "Elevation cut-off, \u00B0")
            const panel = Find.item(holder, o => ("errorElMask" in o))
            compare(panel.errorElMask, "Elevation cut-off must be in the range -90\u00B0..90\u00B0")
            compare(panel.validatorElMask.bottom, -90)
            holder.destroy()
            wait(0)
        }

        // The boxes stand in the order of the list, one after another with a
        // gap of 12 px, and a box starts the next line only when it would
        // pass the strip's right edge; nothing lies outside the strip.
        function test_systemCells_data() {
            return [
                { tag: "four", count: 4, lines: 1 },
                { tag: "twelve", count: 12, lines: 2 },
                { tag: "forty", count: 40, lines: 0 },
                { tag: "none", count: 0, lines: 0 },
            ]
        }

        function test_systemCells(data) {
            const rowsModel = createTemporaryObject(systemRows, root)
            for (let i = 0; i < data.count; ++i)
                rowsModel.append({ "name": "S" + i, "colorSystem": "red", "visibleSystem": true })
            const strip = createTemporaryObject(systemsComponent, root.contentItem, { "model": rowsModel })
            const cells = Find.all(strip, o => ("colorSystem" in o)).sort((a, b) => a.index - b.index)
            compare(cells.length, data.count)
            if (data.lines > 0)
                compare(strip.lines, data.lines)
            else if (data.count > 0)
                verify(strip.lines > 2, "forty boxes take more than two lines: " + strip.lines)
            compare(strip.implicitHeight, strip.lines * 28)
            const top = (strip.height - strip.implicitHeight) / 2
            for (let i = 0; i < cells.length; ++i) {
                const cell = cells[i]
                const box = Find.item(cell, o => ("checked" in o))
                compare(box.width, Math.ceil(box.implicitWidth), cell.name + " whole")
                verify(cell.x >= 0 && cell.x + cell.width <= strip.width, cell.name + " across the strip")
                const line = (cell.y - top) / 28
                verify(line >= 0 && line < strip.lines && line === Math.round(line), cell.name + " on a line: " + line)
                if (i === 0) {
                    compare(cell.x, 0)
                    continue
                }
                const before = cells[i - 1]
                if (before.y === cell.y)
                    compare(cell.x, before.x + before.width + 12, cell.name + " after " + before.name)
                else
                    verify(cell.x === 0 && cell.y === before.y + 28 && before.x + before.width + 12 + cell.width > strip.width,
                           cell.name + " starts a line only when it would not fit")
            }
        }

        // Where a box's name ends and where its mark begins, in `item`.
        function boxGeometry(box, item) {
            const mark = box.indicator.mapToItem(item, 0, 0)
            const label = box.contentItem
            const textLeft = label.mapToItem(item, label.leftPadding, 0).x
            return { box: box.mapToItem(item, 0, 0), markLeft: mark.x, markRight: mark.x + box.indicator.width,
                     textLeft: textLeft, textRight: textLeft + label.contentWidth }
        }

        // Every system of the list in sight, each name whole with its box
        // right beside it, the next system's box well apart, nothing over
        // the elevation mask editor.
        function checkSystems(view) {
            const all = Find.all(view, o => ("checked" in o) && ("indicator" in o) && o.visible)
            compare(all.map(b => b.text).sort(), ["BeiDou", "GLONASS", "GPS", "Galileo", "IRNSS", "QZSS", "SBAS"])
            const block = Find.item(view, o => o.objectName === "elMaskBlock")
            const editor = block && block.visible
                    ? Find.all(block, o => ("text" in o) && o.visible).map(o => {
                        const at = o.mapToItem(view, 0, 0)
                        return { x: at.x, y: at.y, width: o.width, height: o.height }
                    }) : []
            const shown = all.map(b => ({ name: b.text, b: b, g: boxGeometry(b, view) }))
            for (const s of shown) {
                const g = s.g
                verify(g.box.x >= 0 && g.box.x + s.b.width <= view.width, s.name + " across the view: " + g.box.x)
                verify(g.box.y >= 0 && g.box.y + s.b.height <= view.height, s.name + " down the view: " + g.box.y)
                verify(s.b.width >= s.b.implicitWidth, s.name + " whole: " + s.b.width + " of " + s.b.implicitWidth)
                const own = g.textLeft - g.markRight
                verify(own >= 0 && own <= 6, s.name + " beside its box: " + own)
                for (const e of editor) {
                    const apart = g.box.x + s.b.width <= e.x || e.x + e.width <= g.box.x
                                  || g.box.y + s.b.height <= e.y || e.y + e.height <= g.box.y
                    verify(apart, s.name + " clear of the mask editor")
                }
            }
            // Along each line: the gap before the next box is at least three
            // times the gap inside a box.
            for (const s of shown) {
                const next = shown.filter(o => Math.abs(o.g.box.y - s.g.box.y) < 1 && o.g.markLeft > s.g.markLeft)
                                  .sort((a, b) => a.g.markLeft - b.g.markLeft)[0]
                if (!next)
                    continue
                const between = next.g.markLeft - s.g.textRight
                verify(between >= 3 * (s.g.textLeft - s.g.markRight) && between >= 12,
                       s.name + " then " + next.name + ": " + between + " px apart")
            }
        }

        // The satellites page in the window's page area at the default and
        // at the minimum window (less the tool bar and the status line), the
        // portrait sky plot on the minimum upright window, in both
        // languages.
        function test_systemsInSight_data() {
            const out = []
            for (const language of ["", "ru"]) {
                const tag = language ? " ru" : " en"
                out.push({ tag: "1024x768" + tag, language: language, width: 1024, height: 768 - 120, portrait: false })
                out.push({ tag: "640x480" + tag, language: language, width: 640, height: 480 - 120, portrait: false })
                out.push({ tag: "portrait 480x640" + tag, language: language, width: 480, height: 640 - 120, portrait: true })
            }
            return out
        }

        function test_systemsInSight(data) {
            if (data.language)
                verify(Translations.load(data.language))
            root.settingsModel.pages.satellites = 1
            const holder = createTemporaryObject(holderComponent, root.contentItem,
                                                 { "width": data.width, "height": data.height })
            verify(peer.connectDevice())
            view = (data.portrait ? portraitComponent : desktopComponent).createObject(holder)
            root.mainModel.connectDevice()
            verify(peer.waitReceived(maskRead))
            const plot = skyPlot()
            tryVerify(() => plot.visible && plot.width > 0)
            const map = plot.parent
            waitForRendering(map)
            checkSystems(map)
            // The plot keeps its room above the panel.
            const panel = Find.item(map, o => ("stacked" in o))
            compare(plot.y + plot.height, panel.y)
            verify(plot.height >= map.height / 2, "the plot keeps the most of the view: " + plot.height)
        }

        // The terminal mode's sky plot has no mask editor: the systems take
        // the whole width of the panel.
        function test_systemsInSightWithoutEditor_data() {
            return [{ tag: "1024x768", width: 1024 / 2 - 28 }, { tag: "640x480", width: 640 / 2 - 28 },
                    { tag: "portrait", width: 480 }]
        }

        function test_systemsInSightWithoutEditor(data) {
            const panel = createTemporaryObject(controlPanelComponent, root.contentItem,
                                                { "model": noMaskModel, "modelSystems": peer.satSystems,
                                                  "width": data.width })
            waitForRendering(panel)
            const strip = Find.item(panel, o => o.objectName === "systems")
            compare(strip.width, data.width)
            checkSystems(panel)
        }

        function test_russian() {
            Translations.load("ru")
            root.settingsModel.pages.satellites = 0
            open(portraitComponent)
            const tabs = Find.all(view, o => ("checkable" in o) && ("title" in o))
            compare(tabs.map(t => t.title), ["Список", "Небосвод"])
            const label = Find.item(view, o => ("text" in o) && o.text.startsWith("Угол"))
            compare(label.text, "Угол возвышения, \u00B0")
            const panel = Find.item(view, o => ("errorElMask" in o))
            compare(panel.errorElMask, "Угол возвышения должен быть в диапазоне -1\u00B0..90\u00B0")
        }
    }
}
