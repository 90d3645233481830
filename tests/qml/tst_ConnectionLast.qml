import QtQuick
import QtTest
import Enums
import Kit
import "content/Find.js" as Find

// The last-connection panel: its two looks, when it asks the model for its
// texts again, and what its switch does on each new state.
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

    TestCase {
        id: test

        name: "ConnectionLast"
        when: windowShown

        function init() {
            root.reset()
            peer.reset()
            logging.active = false
            logging.opened = 0
        }

        function makePanel() {
            const component = Qt.createComponent("qrc:/main/Qml/Connection/Last.qml")
            compare(component.status, Component.Ready, component.errorString())
            const panel = createTemporaryObject(component, root.contentItem, {
                page: Enums.LastActivePage.Connect, model: peer.model, logging: logging,
                modelMainToolbar: root.modelMainToolbar })
            verify(panel !== null)
            panel.width = 300
            panel.height = 200
            return panel
        }

        function parts(panel) {
            const block = Find.having(panel, "connected")
            return {
                toggle: Find.having(panel, "switchCheckedHandleColor"),
                block: block,
                type: block.children[0],
                params: block.children[1]
            }
        }

        function test_notConnectedLook() {
            peer.openedSerial("ttyUSB0")
            const panel = makePanel()
            const p = parts(panel)
            compare(panel.titleName, "Last connection")
            verify(!p.toggle.checked)
            verify(p.toggle.enabled)
            compare(p.type.text, "Serial Port")
            verify(p.params.text.indexOf("ttyUSB0") === 0, p.params.text)
            compare(p.type.color, Qt.color("black"))
            compare(p.type.opacity, 0.35)
            compare(p.params.opacity, 0.35)
        }

        function test_connectedLookOnlyOnItsPage() {
            peer.openedSerial("ttyUSB0")
            const panel = makePanel()
            const p = parts(panel)
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            root.mainModel.connectDevice()
            compare(panel.titleName, "Last connection", "another page is shown: no change")
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Connect
            compare(panel.titleName, "Current connection")
            verify(p.toggle.checked)
            compare(p.type.color, Qt.color("green"))
            compare(p.params.opacity, 1)

            root.mainModel.disconnectDevice()
            compare(panel.titleName, "Last connection")
            verify(!p.toggle.checked)
            verify(p.params.text.indexOf("ttyUSB0") === 0, "the closed connection is still shown")
        }

        function test_geometry() {
            peer.openedSerial("ttyUSB0")
            const panel = makePanel()
            const p = parts(panel)
            const h = panel.availableHeight
            compare(p.block.height, h - 35)
            compare(p.type.height, 0.4 * (h - 35))
            compare(p.params.height, 0.6 * (h - 35))
        }

        function test_noLastConnection_data() {
            return [
                // A kind outside the three known ones has no name: the
                // panel cannot reopen anything.
                { tag: "unknown kind", kind: 7 },
                // First start: nothing was ever opened.
                { tag: "nothing stored", kind: -1 },
            ]
        }

        function test_noLastConnection(data) {
            if (data.kind >= 0)
                peer.setLastKind(data.kind)
            const panel = makePanel()
            const p = parts(panel)
            compare(panel.titleName, "Last connection")
            verify(!p.toggle.enabled)
            compare(p.type.text, "There is no last connection")
            compare(p.params.text, "")
            mouseClick(p.toggle)
            verify(!p.toggle.checked)
            compare(root.mainModel.calls, [], "nothing to reopen")
            Translations.load("ru")
            root.mainModel.appLanguageChanged()
            compare(p.type.text, "Последнего соединения нет")
        }

        // The switch acts on the state the user gives it.
        function test_switch_data() {
            return [
                { tag: "on while not connected opens the last port",
                  connected: false, clicks: 1, loggingActive: false,
                  calls: ["openLastPort"], checked: true, warned: 0 },
                { tag: "off again during the attempt closes it, no second open",
                  connected: false, clicks: 2, loggingActive: false,
                  calls: ["openLastPort", "closeCurrentPort"], checked: false, warned: 0 },
                { tag: "off while connected closes",
                  connected: true, clicks: 1, loggingActive: false,
                  calls: ["closeCurrentPort"], checked: false, warned: 0 },
                { tag: "off while connected and logging warns",
                  connected: true, clicks: 1, loggingActive: true,
                  calls: [], checked: true, warned: 1 },
                { tag: "on while logging warns and opens nothing",
                  connected: false, clicks: 1, loggingActive: true,
                  calls: [], checked: false, warned: 1 },
            ]
        }

        function test_switch(data) {
            peer.openedSerial("ttyUSB0")
            const panel = makePanel()
            const p = parts(panel)
            if (data.connected)
                root.mainModel.connectDevice()
            root.mainModel.clearCalls()
            logging.active = data.loggingActive
            for (let i = 0; i < data.clicks; ++i)
                mouseClick(p.toggle)
            compare(root.mainModel.calls, data.calls)
            compare(p.toggle.checked, data.checked)
            compare(logging.opened, data.warned)
            if (data.calls.indexOf("closeCurrentPort") >= 0)
                compare(root.mainModel.messages, [""], "closing clears the status line")
            else
                compare(root.mainModel.messages, [])
        }

        function test_failedAttemptTurnsSwitchOff() {
            peer.openedSerial("ttyUSB0")
            const panel = makePanel()
            const p = parts(panel)
            mouseClick(p.toggle)
            verify(p.toggle.checked)
            compare(panel.titleName, "Last connection", "the title waits for the connection")
            root.mainModel.disconnectDevice()
            verify(!p.toggle.checked)
        }

        // At the default window size (1024 wide: a third of the page less
        // its margins) both titles show whole in both languages.
        function test_titlesFitAtDefaultWindowSize_data() {
            return [
                { tag: "English", language: "", last: "Last connection", current: "Current connection" },
                { tag: "Russian", language: "ru", last: "Последнее соединение", current: "Текущее соединение" },
            ]
        }

        function test_titlesFitAtDefaultWindowSize(data) {
            peer.openedSerial("ttyUSB0")
            if (data.language !== "")
                verify(Translations.load(data.language))
            const panel = makePanel()
            panel.width = (1024 - 2 * 1 - 2 * 4) / 3
            const row = Find.having(panel, "titleName")
            const title = Find.item(row, o => o !== row && ("name" in o) && ("truncated" in o))
            // The program's own font, which this runner does not set.
            title.font.family = "Roboto"
            for (const connected of [false, true]) {
                if (connected)
                    root.mainModel.connectDevice()
                compare(title.text, connected ? data.current : data.last)
                verify(!title.truncated, title.text + " is cut")
                compare(title.lineCount, 1)
                verify(title.x + title.contentWidth <= row.width - Find.having(row, "checked").width + 0.5,
                       "the title runs under the switch")
            }
        }

        function test_languageSwitch() {
            peer.openedSerial("ttyUSB0")
            const panel = makePanel()
            const p = parts(panel)
            root.mainModel.connectDevice()
            Translations.load("ru")
            root.mainModel.appLanguageChanged()
            compare(panel.titleName, "Текущее соединение")
            compare(p.type.text, "Serial Port", "the model built the kind name before the switch")
        }
    }
}
