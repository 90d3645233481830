import QtQuick
import QtTest
import Enums
import Kit
import "content/Find.js" as Find

// The new-connection panel over the real connection model: the strip of
// kinds, which editor is shown, the connect button and its guard.
Harness {
    id: root

    ConnectionPeer { id: peer }

    QtObject {
        id: logging

        property bool active: false
        property int opened: 0

        function open() {
            ++opened
        }
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    TestCase {
        name: "ConnectionNew"
        when: windowShown

        function init() {
            root.reset()
            peer.reset()
            logging.active = false
            logging.opened = 0
        }

        function makePanel(width) {
            const component = Qt.createComponent("qrc:/main/Qml/Connection/New.qml")
            compare(component.status, Component.Ready, component.errorString())
            const panel = createTemporaryObject(component, root.contentItem, {
                page: Enums.LastActivePage.Connect, modelConnection: peer.model,
                modelMainToolbar: root.modelMainToolbar, logging: logging })
            verify(panel !== null)
            panel.width = width === undefined ? 300 : width
            panel.height = 500
            return panel
        }

        function kindButtons(panel) {
            return Find.all(panel, o => ("current" in o) && ("modelConnection" in o))
        }

        function button(panel, name) {
            return kindButtons(panel).find(b => b.name === name)
        }

        function editor(panel) {
            return Find.item(panel, o => o instanceof Loader && o.item !== null && o.anchors.topMargin === 4).item
        }

        function connectButton(panel) {
            return Find.having(panel, "textNewConnect")
        }

        function test_stripOfKinds() {
            const panel = makePanel(150)
            const buttons = kindButtons(panel)
            compare(buttons.map(b => b.name), ["serialPort", "bluetooth", "network"])
            const bar = buttons[0].parent.parent.parent
            compare(bar.height, 64)
            const xs = buttons.map(b => b.mapToItem(bar, 0, 0).x)
            fuzzyCompare(xs[0], 12, 0.01)
            fuzzyCompare(xs[1], 79.2, 0.01)
            fuzzyCompare(xs[2], 146.4, 0.01)
            for (const b of buttons) {
                fuzzyCompare(b.width, 51.2, 0.01)
                compare(b.height, b.width)
            }
            // Wider than the panel: the strip scrolls, the editor keeps the
            // panel's width.
            const flick = Find.having(bar, "contentWidth")
            fuzzyCompare(flick.contentWidth, 146.4 + 51.2, 0.01)
            compare(flick.width, 150)
            compare(editor(panel).width, 150)
        }

        function test_storedKindShownAtStart() {
            const panel = makePanel()
            const serial = button(panel, "serialPort")
            verify(serial.current)
            compare(serial.color, root.modelStyle.color.general.secondary)
            compare(serial.srcUp, "qrc:/assets/serialPortA.svg")
            compare(button(panel, "network").srcUp, "qrc:/assets/networkU.svg")
            compare(button(panel, "network").srcFocus, "qrc:/assets/networkF.svg")
            verify("modelMainToolbar" in editor(panel), "the serial port page")
            verify(peer.model.newConnect !== "")
            compare(connectButton(panel).contentItem.text, peer.model.newConnect)
        }

        function test_choosingAKind() {
            const panel = makePanel()
            const spy = createTemporaryObject(signalSpy, root, { target: peer.model, signalName: "newConnectChanged" })
            mouseClick(button(panel, "network"))
            compare(peer.model.source, 2)
            compare(peer.stored("connection/source/new"), "2")
            verify(button(panel, "network").current)
            verify(!button(panel, "serialPort").current)
            compare(editor(panel).source, "qrc:/main/Qml/Connection/Network.qml")
            compare(spy.count, 1)

            // The chosen kind again: nothing is reloaded or described.
            const shown = editor(panel)
            mouseClick(button(panel, "network"))
            compare(editor(panel), shown)
            compare(spy.count, 1)
        }

        function test_selectParametersWhileNothingDescribed() {
            const component = Qt.createComponent("qrc:/main/Qml/Connection/New/ConnectButton.qml")
            const button = createTemporaryObject(component, root.contentItem, { textNewConnect: "", logging: logging })
            verify(!button.enabled)
            compare(button.contentItem.text, "Select connection parameters")
            compare(button.implicitHeight, 80)
            button.textNewConnect = "ttyS1"
            verify(button.enabled)
            compare(button.contentItem.text, "ttyS1")
            Translations.load("ru")
            button.textNewConnect = ""
            compare(button.contentItem.text, "Тип подключения не задан")
        }

        function test_connect_data() {
            return [
                { tag: "opens the new port", loggingActive: false, calls: ["openNewPort"], warned: 0 },
                { tag: "warns while logging", loggingActive: true, calls: [], warned: 1 },
            ]
        }

        function test_connect(data) {
            const panel = makePanel()
            logging.active = data.loggingActive
            mouseClick(connectButton(panel))
            compare(root.mainModel.calls, data.calls)
            compare(logging.opened, data.warned)
        }

        function test_doubleClickOnDeviceConnects_data() {
            return [
                { tag: "connects", loggingActive: false, calls: ["openNewPort"], warned: 0 },
                { tag: "warns while logging", loggingActive: true, calls: [], warned: 1 },
            ]
        }

        function test_doubleClickOnDeviceConnects(data) {
            const panel = makePanel()
            mouseClick(button(panel, "bluetooth"))
            peer.discovered("00:11:22:33:44:55", "Rover")
            const list = Find.item(editor(panel), o => o instanceof ListView)
            tryVerify(() => list.itemAtIndex(0) !== null)
            logging.active = data.loggingActive
            mouseDoubleClickSequence(list.itemAtIndex(0))
            compare(root.mainModel.calls, data.calls)
            compare(logging.opened, data.warned)
            compare(peer.model.port.bluetooth.selectedIndex, 0, "the first click picked the device")
        }
    }
}
