import QtQuick
import QtTest
import Enums
import Kit
import "content/Find.js" as Find

// The desktop connection page: its three columns, the empty panels before
// any connection, and the one logging warning that every control opening
// or closing a connection shows while raw data is logged.
Harness {
    id: root

    ConnectionPeer { id: peer }


    Component {
        id: hostComponent

        Item {
            width: 640
            height: 480

            Loader {
                anchors.fill: parent
            }
        }
    }

    Item {
        id: frame

        width: 640
        height: 480
    }

    TestCase {
        name: "ConnectionPage"
        when: windowShown

        function init() {
            root.reset()
            peer.reset()
            root.communicationModel.connectionModel = peer.model
        }

        function makePage(parentItem) {
            const component = Qt.createComponent("qrc:/main/Qml/Connection.qml")
            compare(component.status, Component.Ready, component.errorString())
            const page = createTemporaryObject(component, parentItem, { page: Enums.LastActivePage.Connect })
            verify(page !== null)
            return page
        }

        function test_threeEqualColumns() {
            frame.parent = root.contentItem
            const page = makePage(frame)
            compare(page.width, 638)
            compare(page.widthPanel, 210)
            const panels = page.children
            compare(panels.length, 4)
            const expected = [[0, 210], [214, 210], [214, 210], [428, 210]]
            for (let i = 0; i < 4; ++i) {
                compare(panels[i].x, expected[i][0], "x of column item " + i)
                compare(panels[i].width, expected[i][1], "width of column item " + i)
            }
            // The information panel takes 70 % of the height, the last
            // connection the rest of the middle column.
            compare(panels[1].height, page.height * 0.7)
            compare(panels[2].y, panels[1].y + panels[1].height + 4)
            compare(panels[2].y + panels[2].height, page.height - 1)
        }

        // The window loads the page into a loader that fills its content.
        function test_loadedByTheWindow() {
            const host = createTemporaryObject(hostComponent, root.contentItem)
            const loader = host.children[0]
            loader.setSource("qrc:/main/Qml/Connection.qml", { page: Enums.LastActivePage.Connect })
            verify(loader.item !== null)
            compare(loader.item.width, 638)
            compare(loader.item.height, 478)
            compare(loader.item.widthPanel, 210)
            host.width = 1001
            compare(loader.item.width, 999)
        }

        function test_emptyPanelsBeforeAnyConnection() {
            const page = makePage(root.contentItem)
            const info = page.children[1]
            compare(info.name, "Receiver Info")
            verify(info.hideBlock)
            compare(page.children[3].name, "Recent connections")
            const recent = Find.having(page.children[3], "openRecentPortStarted")
            verify(recent !== null)
            verify(!recent.parent.visible, "no recent entry: the recent view hides itself")
        }

        function test_everyPathWarnsWhileLogging() {
            peer.openedSerial("ttyUSB0")
            const page = makePage(root.contentItem)
            const popup = Find.object(page, "logging")
            verify(popup !== null)
            root.communicationModel.loggingModel.active = true

            // New connection: the connect button.
            const connect = Find.having(page.children[0], "textNewConnect")
            verify(connect.enabled)
            mouseClick(connect)
            tryCompare(popup, "opened", true)
            popup.close()
            tryCompare(popup, "visible", false)

            // Recent connections: a row, then the connect button.
            const list = Find.having(page.children[3], "doubleClick")
            tryVerify(() => list.itemAtIndex(0) !== null)
            mouseClick(list.itemAtIndex(0))
            mouseClick(Find.having(page.children[3], "openRecentPortStarted"))
            tryCompare(popup, "opened", true)
            popup.close()
            tryCompare(popup, "visible", false)

            // Last connection: switching the current connection off.
            root.mainModel.connectDevice()
            const toggle = Find.having(page.children[2], "switchCheckedHandleColor")
            verify(toggle.checked)
            mouseClick(toggle)
            tryCompare(popup, "opened", true)
            verify(toggle.checked, "the connection stays open")
            popup.close()

            compare(root.mainModel.calls, [])
        }
    }
}
