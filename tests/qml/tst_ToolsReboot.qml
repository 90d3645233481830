import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import Kit
import "content/Find.js" as Find

// The reboot actions of the Tools page over the program's own receiver
// model and a scripted receiver on 127.0.0.1: what each confirmed action
// puts on the wire, and how the connection is ended and reopened once the
// model reports that the action started.
Harness {
    id: root

    ReceiverPeer { id: receiver }

    // The connection kind as the reboot panel asks for it.
    QtObject {
        id: connectionKind

        property bool serial: false
        property bool overBluetooth: false

        function serialPort() { return serial }
        function bluetooth() { return overBluetooth }
    }

    Component {
        id: panelComponent

        Item {
            width: 400
            height: 600

            Loader {
                id: loader

                width: parent.width
                Component.onCompleted: setSource("qrc:/main/Qml/Razero/Tools/ResetReceiver.qml",
                                                 { "page": Enums.LastActivePage.Tools,
                                                   "model": receiver.razeroModel.tools.resetReceiver })
            }

            property alias panel: loader.item
        }
    }

    TestCase {
        name: "ToolsReboot"
        when: windowShown

        function init() {
            root.reset()
            receiver.reset()
            connectionKind.serial = false
            connectionKind.overBluetooth = false
            root.communicationModel.razeroModel = receiver.razeroModel
            root.communicationModel.connectionModel = connectionKind
            root.settingsModel.family = "razero"
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            verify(receiver.connectDevice())
            root.mainModel.connectDevice()
            receiver.clearSent()
        }

        function cleanup() {
            receiver.disconnectDevice()
        }

        function makePanel() {
            const holder = createTemporaryObject(panelComponent, root.contentItem)
            verify(holder !== null)
            tryVerify(() => holder.panel !== null)
            return holder.panel
        }

        function buttons(panel) {
            return Find.all(panel, o => ("confirmText" in o))
        }

        function dialogOf(button) {
            for (let i = 0; i < button.data.length; ++i) {
                if (button.data[i] && button.data[i].modal !== undefined)
                    return button.data[i]
            }
            return null
        }

        function captionOf(dialog, caption) {
            const items = dialog.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].text === caption)
                    return items[i]
            }
            return null
        }

        function answer(button, caption) {
            mouseClick(button)
            const dialog = dialogOf(button)
            tryCompare(dialog, "opened", true)
            mouseClick(captionOf(dialog, caption))
            tryCompare(dialog, "visible", false)
        }

        // Four buttons three quarters wide, 75 px high, 8 px apart: the
        // panel is 340 px high whatever its width.
        function test_layout_data() {
            return [{ tag: "400 wide", width: 400 }, { tag: "640 wide", width: 640 }]
        }
        function test_layout(data) {
            const panel = makePanel()
            panel.width = data.width
            const found = buttons(panel)
            compare(found.map(b => b.text), ["Reboot", "Reset to Factory Settings", "Shutdown", "Fast Restart"])
            for (let i = 0; i < found.length; ++i) {
                compare(found[i].width, data.width * 0.75)
                compare(found[i].height, 75)
                compare(found[i].y, 8 + i * 83)
            }
            compare(panel.height, 340)
        }

        // Each confirmed action sends its command; the reboot waits 1 s for
        // the receiver to take it over a serial line, 1 ms otherwise.
        function test_confirmedActionsReachTheReceiver_data() {
            return [
                { tag: "reboot over a network", button: 0, serial: false,
                  line: "$RSHARD$RESET,RAZERO,HARD\r\n" },
                { tag: "reboot over a serial line", button: 0, serial: true,
                  line: "$RSHARD$RESET,RAZERO,HARD\r\n" },
                { tag: "factory settings", button: 1, serial: false, line: "$CLOST$CLEAR,RAZERO\r\n" },
                { tag: "shutdown", button: 2, serial: false, line: "$RSSHUT$RESET,RAZERO,SHUTDOWN\r\n" },
                { tag: "fast restart", button: 3, serial: false, line: "$RSFAST$RESET,RAZERO,FAST\r\n" }
            ]
        }
        function test_confirmedActionsReachTheReceiver(data) {
            connectionKind.serial = data.serial
            const panel = makePanel()
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"restartStarted\" }", root)
            spy.target = panel.model
            const started = new Date().getTime()
            answer(buttons(panel)[data.button], "Yes")
            tryCompare(receiver, "sent", [data.line])
            tryVerify(() => receiver.received() === data.line)
            if (data.button === 0) {
                tryCompare(spy, "count", 1, 3000)
                const took = new Date().getTime() - started
                if (data.serial)
                    verify(took >= 950, "the close waits for the receiver: " + took + " ms")
            }
        }

        // "No" sends nothing and keeps the connection.
        function test_noSendsNothing() {
            const panel = makePanel()
            for (const button of buttons(panel))
                answer(button, "No")
            wait(50)
            compare(receiver.sent, [])
            compare(root.mainModel.calls, [])
        }

        // Once an action started the connection ends on the program's side in
        // a fixed order; the reconnection waits for the receiver's start-up.
        function test_followUp_data() {
            return [
                { tag: "reboot over a network", button: 0, bluetooth: false,
                  calls: ["closeCurrentPort", "reconnectEx(60)"], message: "" },
                { tag: "reboot over Bluetooth", button: 0, bluetooth: true,
                  calls: ["closeCurrentPort", "reconnectEx(90)"], message: "" },
                { tag: "factory settings over Bluetooth", button: 1, bluetooth: true,
                  calls: ["closeCurrentPort", "reconnectEx(90)"], message: "" },
                { tag: "shutdown", button: 2, bluetooth: false,
                  calls: ["closeCurrentPort"], message: "Receiver is turned off" },
                { tag: "fast restart", button: 3, bluetooth: true,
                  calls: ["closeCurrentPort", "reconnectEx(3)"], message: "" }
            ]
        }
        function test_followUp(data) {
            connectionKind.overBluetooth = data.bluetooth
            const panel = makePanel()
            const toolbar = root.settingsModel.mainToolbar
            toolbar.clearCalls()
            answer(buttons(panel)[data.button], "Yes")
            tryVerify(() => root.mainModel.calls.length === data.calls.length, 3000)
            wait(20)
            compare(root.mainModel.calls, data.calls)
            compare(toolbar.lastActivePage, Enums.LastActivePage.Connect)
            compare(toolbar.callCount("update"), 1)
            compare(root.mainModel.messages.filter(m => m !== ""), data.message === "" ? [] : [data.message])
            compare(root.mainModel.errors.filter(e => e !== ""), [])
        }
    }
}
