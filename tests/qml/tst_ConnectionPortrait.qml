import QtQuick
import QtTest
import Enums
import Kit
import "content/Find.js" as Find

// The portrait connection page: which tabs it starts with, how a
// connection brings the last-connection tab, and its one logging warning.
Harness {
    id: root

    ConnectionPeer { id: peer }


    TestCase {
        name: "ConnectionPortrait"
        when: windowShown

        function init() {
            root.reset()
            peer.reset()
            root.android = true
            root.mobilePortrait = true
            root.communicationModel.connectionModel = peer.model
        }

        function makePage() {
            const component = Qt.createComponent("qrc:/main/Qml/Android/Connection.qml")
            compare(component.status, Component.Ready, component.errorString())
            const page = createTemporaryObject(component, root.contentItem, { page: Enums.LastActivePage.Connect })
            verify(page !== null)
            return page
        }

        function swipe(page) {
            return page.children[1]
        }

        function tabs(page) {
            const items = swipe(page).contentChildren
            const titles = []
            for (let i = 0; i < items.length; ++i)
                titles.push(items[i].title)
            return titles
        }

        function test_startTabs_data() {
            return [
                { tag: "first start", recent: false, tabs: ["New connection"] },
                { tag: "recent connections", recent: true, tabs: ["New connection", "Recent connections"] },
            ]
        }

        function test_startTabs(data) {
            if (data.recent)
                peer.openedSerial("ttyUSB0")
            const page = makePage()
            compare(tabs(page), data.tabs)
            compare(swipe(page).currentIndex, 0)
        }

        function test_connectionBringsLastTab_data() {
            return [
                { tag: "from a single tab", recent: false },
                { tag: "from two tabs", recent: true },
            ]
        }

        function test_connectionBringsLastTab(data) {
            if (data.recent)
                peer.openedSerial("ttyUSB0")
            const page = makePage()
            root.mainModel.connectDevice()
            compare(tabs(page), ["New connection", "Current connection", "Recent connections"])
            compare(swipe(page).currentIndex, 1)
            compare(page.children[0].currentIndex, 1, "the tab bar follows")
            mouseClick(page.children[0].itemAt(0))
            compare(swipe(page).currentIndex, 0, "a tap on a tab shows its page")

            // Later connections add nothing and show the last tab again.
            swipe(page).setCurrentIndex(2)
            root.mainModel.disconnectDevice()
            compare(tabs(page), ["New connection", "Last connection", "Recent connections"])
            compare(swipe(page).currentIndex, 2, "a disconnection leaves the current tab")
            root.mainModel.connectDevice()
            compare(tabs(page).length, 3)
            compare(swipe(page).currentIndex, 1)
        }

        function test_oneWarningForEveryPath() {
            peer.openedSerial("ttyUSB0")
            const page = makePage()
            const popup = Find.object(page, "logging")
            verify(popup !== null)
            root.mainModel.connectDevice()
            root.communicationModel.loggingModel.active = true
            const items = swipe(page).contentChildren
            const connect = Find.having(items[0], "textNewConnect")
            const toggle = Find.having(items[1], "switchCheckedHandleColor")
            const recent = Find.having(items[2], "openRecentPortStarted")
            compare(connect.logging, popup)
            compare(Find.having(items[1], "titleName").logging, popup)
            compare(recent.logging, popup)
            swipe(page).setCurrentIndex(1)
            mouseClick(toggle)
            tryCompare(popup, "opened", true)
            compare(root.mainModel.calls, [])
        }
    }
}
