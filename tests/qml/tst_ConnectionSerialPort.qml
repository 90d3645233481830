import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import Kit
import "content/Find.js" as Find

// The serial port panel over the real connection model and a port list the
// test decides: the chooser's order and rescans, the port information, and
// the line parameters with their choice pages.
Harness {
    id: root

    ConnectionPeer { id: peer }
    // The program's own language switch.
    ProgramLanguage { id: language; mainModel: root.mainModel }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    TestCase {
        name: "ConnectionSerialPort"
        when: windowShown

        function init() {
            root.reset()
            peer.reset()
        }

        function cleanup() {
            verify(language.select("en"))
        }

        function makePanel() {
            const component = Qt.createComponent("qrc:/main/Qml/Connection/SerialPort.qml")
            compare(component.status, Component.Ready, component.errorString())
            const panel = createTemporaryObject(component, root.contentItem, {
                page: Enums.LastActivePage.Connect, model: peer.model.port.serialPort,
                modelMainToolbar: root.modelMainToolbar })
            verify(panel !== null)
            panel.width = 320
            panel.height = 600
            return panel
        }

        function portRow(panel) {
            return Find.having(panel, "activePage")
        }

        function rescanTimer(panel) {
            const data = portRow(panel).data
            for (let i = 0; i < data.length; ++i) {
                if (data[i] && ("interval" in data[i]) && ("repeat" in data[i]))
                    return data[i]
            }
            return null
        }

        // The stack holds that many pages and has finished moving.
        function settle(panel, depth) {
            tryCompare(panel, "depth", depth)
            tryCompare(panel, "busy", false)
        }

        function scan() {
            peer.model.port.serialPort.port.update()
        }

        function test_portsInNaturalOrder() {
            peer.ports = ["COM10", "COM2", "COM1"]
            const panel = makePanel()
            const port = peer.model.port.serialPort.port
            // The first rescan comes from the timer of the shown page.
            tryCompare(port, "values", ["COM1", "COM2", "COM10"], 3000)
            compare(port.index, 0)
            compare(Find.having(portRow(panel), "textBold").value, "COM1")
        }

        function test_rescansOnlyWhileShown() {
            const panel = makePanel()
            const timer = rescanTimer(panel)
            compare(timer.interval, 2000)
            verify(timer.repeat)
            verify(timer.running)
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            verify(!timer.running)
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Connect
            verify(timer.running)
            const spy = createTemporaryObject(signalSpy, root, { target: peer.model.port.serialPort.port,
                                                                 signalName: "update" })
            spy.wait(3000)
        }

        function test_portInformation_data() {
            return [
                { tag: "all four", info: ["FTDI", "A1B2", "/dev/ttyUSB0", "USB Serial"],
                  shown: ["FTDI", "A1B2", "/dev/ttyUSB0", "USB Serial"] },
                { tag: "no manufacturer", info: ["", "A1B2", "/dev/ttyUSB0", "USB Serial"],
                  shown: ["none", "A1B2", "/dev/ttyUSB0", "USB Serial"] },
                { tag: "nothing told", info: ["", "", "", ""], shown: ["none", "none", "none", "none"] },
            ]
        }

        function test_portInformation(data) {
            peer.ports = ["ttyUSB0"]
            peer.setPortInfo("ttyUSB0", data.info[0], data.info[1], data.info[2], data.info[3])
            const panel = makePanel()
            scan()
            const lines = Find.all(panel, o => ("valueText" in o))
            compare(lines.map(l => l.name), ["Manufacturer", "Serial Number", "System Location", "Description"])
            compare(lines.map(l => l.children[1].text), data.shown)
            const box = lines[0].parent.parent
            compare(box.height, 4 * 42 + 6, "the first line 6 below the top, the fourth on the bottom edge")
        }

        function test_noPortShowsNone() {
            const panel = makePanel()
            scan()
            const lines = Find.all(panel, o => ("valueText" in o))
            compare(lines.map(l => l.children[1].text), ["none", "none", "none", "none"])
        }

        function test_choosingAPort() {
            peer.ports = ["COM1", "COM2", "COM10"]
            peer.setPortInfo("COM2", "FTDI", "", "", "USB Serial")
            peer.setPortInfo("COM10", "Prolific", "", "", "")
            const panel = makePanel()
            scan()
            const cell = Find.having(portRow(panel), "textBold")
            mouseClick(cell)
            settle(panel, 2)
            const page = panel.currentItem
            compare(page.name, "Port")
            const list = Find.item(page, o => o instanceof ListView)
            tryVerify(() => list.itemAtIndex(2) !== null)
            compare(list.itemAtIndex(1).info, "USB Serial, FTDI")
            compare(list.itemAtIndex(2).info, "Prolific")
            compare(list.itemAtIndex(0).info, "")
            fuzzyCompare(list.itemAtIndex(0).height, 54.6, 0.01)
            compare(list.itemAtIndex(0).color, root.modelStyle.color.general.secondary)

            mouseClick(list.itemAtIndex(2))
            settle(panel, 1)
            compare(peer.model.port.serialPort.port.index, 2)
            compare(cell.value, "COM10")
            compare(peer.stored("connection/serialPort/new/portName"), "COM10")

            // The chosen row again only closes the page.
            const spy = createTemporaryObject(signalSpy, root, { target: peer.model.port.serialPort.port,
                                                                 signalName: "indexChanged" })
            mouseClick(cell)
            settle(panel, 2)
            const again = Find.item(panel.currentItem, o => o instanceof ListView)
            tryVerify(() => again.itemAtIndex(2) !== null)
            mouseClick(again.itemAtIndex(2))
            settle(panel, 1)
            compare(spy.count, 0)
        }

        function test_lineParametersOpenTheirChoices() {
            const panel = makePanel()
            const rows = Find.all(panel, o => ("stack" in o) && ("model" in o) && !("textBold" in o)
                                               && !("page" in o))
            compare(rows.map(r => r.model.name), ["Baud rate", "Data bits", "Parity", "Stop bits", "Flow control"])
            for (const row of rows) {
                // A click on the caption side opens the choices too.
                mouseClick(row, 10, row.height / 2)
                settle(panel, 2)
                compare(panel.currentItem.name, row.model.name)
                keyClick(Qt.Key_Escape)
                settle(panel, 1)
            }
        }

        function test_choosingALineParameter() {
            const panel = makePanel()
            peer.model.source = 0
            peer.model.updateNew()
            const parity = peer.model.port.serialPort.params.parity
            const row = Find.item(panel, o => ("stack" in o) && o.model === parity)
            const before = peer.model.newConnect
            mouseClick(row)
            settle(panel, 2)
            const list = Find.item(panel.currentItem, o => o instanceof ListView)
            tryVerify(() => list.itemAtIndex(1) !== null)
            mouseClick(list.itemAtIndex(1))
            settle(panel, 1)
            compare(parity.index, 1)
            const shown = Find.having(row, "textBold").value
            compare(shown, parity.values[1])
            verify(peer.model.newConnect !== before, "the connect button's description follows")
            verify(peer.model.newConnect.indexOf(parity.values[1]) >= 0)
        }

        // The port's and a line parameter's choice pages, open while the
        // language switches as the program switches it, there and back and
        // there again: the page's title and its row's name in the language
        // shown.
        function test_choicePageFollowsTheSwitch_data() {
            return [
                { tag: "port", model: "port", english: "Port", russian: "Порт" },
                { tag: "baud rate", model: "baudRate", english: "Baud rate", russian: "Скорость" },
            ]
        }

        function test_choicePageFollowsTheSwitch(data) {
            const panel = makePanel()
            const serial = peer.model.port.serialPort
            const model = data.model === "port" ? serial.port : serial.params[data.model]
            const row = data.model === "port" ? Find.having(portRow(panel), "textBold")
                                              : Find.item(panel, o => ("stack" in o) && o.model === model)
            verify(row !== null, data.model)
            mouseClick(row)
            settle(panel, 2)
            const page = panel.currentItem
            compare(page.name, data.english)
            for (const [code, name] of [["ru", data.russian], ["en", data.english], ["ru", data.russian]]) {
                verify(language.select(code), code)
                compare(page.name, name, code)
                compare(model.name, name, code)
                compare(Find.item(page, o => o.text !== undefined && ("minimumPointSize" in o)).text, name, code)
            }
        }
    }
}
