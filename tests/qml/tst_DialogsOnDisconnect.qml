import QtQuick
import QtTest
import Enums
import settings.Model
import main.Model
import communication.Model
import Kit
import "qrc:/main/Qml" as Main
import "content/Find.js" as Find

// Every file and folder dialog of the device views disables the window's
// content while it is shown. Over the program's real models and a scripted
// device on 127.0.0.1: the dialog is opened, the device closes the line,
// the window drops the device's view set with the open dialog in it, and the
// connection page takes a click on its Connect button again.
Harness {
    id: root

    ReceiverPeer { id: receiverPeer; link: "program" }
    ModemPeer { id: modemPeer; link: "program" }

    // The window's content as the window keeps it: the connection page, and
    // the view set of the connected device, dropped on a disconnection.
    Component {
        id: windowContent

        Item {
            id: content

            property alias views: views
            property alias connection: connection

            anchors.fill: parent

            Main.Connection {
                id: connection

                page: Enums.LastActivePage.Connect
                visible: root.modelMainToolbar.lastActivePage === page
            }

            Loader {
                id: views

                anchors.fill: parent
            }

            Connections {
                target: root.mainModel

                function onDisconnected() {
                    views.source = ""
                    root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Connect
                }
            }
        }
    }

    SignalSpy {
        id: opens
        signalName: "openNewPort"
    }

    TestCase {
        name: "DialogsOnDisconnect"
        when: windowShown

        property var content: null

        function init() {
            root.reset()
        }

        // The views go before the models they read.
        function cleanup() {
            if (content) {
                content.destroy()
                content = null
                wait(0)
            }
            opens.target = null
            root.settingsModel = SettingsModel
            root.mainModel = MainModel
            root.communicationModel = CommunicationModel
        }

        // The dialogs that lock the content, among the objects below item.
        function dialogs(item, found) {
            found = found || []
            if (!item)
                return found
            if (("locking" in item) && ("acceptLabel" in item))
                found.push(item)
            const data = item.data || []
            for (let i = 0; i < data.length; ++i)
                dialogs(data[i], found)
            return found
        }

        function test_dialogGoesWithTheLine_data() {
            const files = Enums.LastActivePage.Files
            const tools = Enums.LastActivePage.Tools
            const terminal = Enums.LastActivePage.Terminal
            return [
                { tag: "files download (folder)", family: "razero", set: "Razero.qml", page: files,
                  pick: d => ("selectedFolder" in d) },
                { tag: "firmware select (open)", family: "razero", set: "Razero.qml", page: tools,
                  pick: d => d.acceptLabel === "Open" },
                { tag: "firmware upload (folder)", family: "razero", set: "Razero.qml", page: tools,
                  pick: d => ("selectedFolder" in d) },
                { tag: "terminal logging (save)", family: "razero", set: "Razero.qml", page: terminal,
                  pick: d => d.acceptLabel === "Save" && !("selectedFolder" in d) },
                { tag: "modem firmware (open)", family: "razeroModem", set: "RazeroModem.qml", page: tools,
                  pick: d => d.acceptLabel === "Open" },
            ]
        }

        function test_dialogGoesWithTheLine(data) {
            const peer = data.family === "razeroModem" ? modemPeer : receiverPeer
            verify(peer.start())
            root.settingsModel = peer.settingsModel
            root.mainModel = peer.mainModel
            root.communicationModel = peer.communicationModel
            content = windowContent.createObject(root.contentItem)
            content.views.source = "qrc:/main/Qml/" + data.set
            verify(content.views.item !== null)
            root.modelMainToolbar.lastActivePage = data.page
            waitForRendering(content)
            const page = Find.item(content.views.item, o => o.page === data.page && o.visible)
            verify(page !== null)
            const found = dialogs(page).filter(data.pick)
            compare(found.length, 1)
            const dialog = found[0]
            dialog.open()
            tryCompare(root.contentItem, "enabled", false)

            peer.dropLine()
            tryVerify(() => !root.mainModel.isConnected(), 5000, "the line is dropped")
            compare(content.views.item, null)
            tryCompare(root.contentItem, "enabled", true)

            tryVerify(() => content.connection.visible)
            const button = Find.item(content.connection, o => ("textNewConnect" in o) && o.visible)
            verify(button !== null)
            tryVerify(() => button.enabled, 2000, "something to connect to")
            opens.target = root.mainModel
            opens.clear()
            waitForRendering(content)
            mouseClick(button)
            compare(opens.count, 1, "the click is handled")
        }
    }
}
