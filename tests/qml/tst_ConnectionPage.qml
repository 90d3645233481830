import QtQuick
import QtTest
import Enums
import Kit
import "content/Find.js" as Find
import "content/Fit.js" as Fit
import "content/Shrink.js" as Shrink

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
        id: test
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

        // The current connection's kind at 800 x 600, in both languages:
        // whole inside the panel's text area, not drawn up under the title
        // row, and above the connection's parameters.
        function test_currentConnectionKindWhole_data() {
            return [{ tag: "800 en", language: "en", kind: "Network", width: 800, height: 600 - 120 },
                    { tag: "800 ru", language: "ru", kind: "Сеть", width: 800, height: 600 - 120 }]
        }

        function test_currentConnectionKindWhole(data) {
            peer.openedNetwork("192.168.100.200", "5006", "", "")
            if (data.language === "ru")
                verify(Translations.load("ru"))
            frame.parent = root.contentItem
            frame.width = data.width
            frame.height = data.height
            try {
                const page = makePage(frame)
                root.mainModel.connectDevice()
                const last = page.children[2]
                tryCompare(last, "titleName", data.language === "ru" ? "Текущее соединение" : "Current connection")
                const block = Find.having(last, "connected")
                const area = block.parent.parent
                const kind = block.children[0]
                waitForRendering(page)
                Shrink.shot(test, page, "connection page " + data.tag)
                compare(kind.text, data.kind)
                const box = Shrink.box(kind, area, Fit)
                verify(box.y >= -0.5 && box.y + box.h <= area.height + 0.5,
                       kind.text + " drawn from " + box.y + " to " + (box.y + box.h) + " in " + area.height)
                verify(!kind.truncated, kind.text + " cut")
                verify(!Shrink.overlap(kind, block.children[1], area, Fit), "the kind over the parameters")
            } finally {
                frame.width = 640
                frame.height = 480
                Translations.unload()
            }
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
