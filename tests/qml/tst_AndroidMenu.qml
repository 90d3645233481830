import QtQuick
import QtTest
import settings.Model
import communication.Model
import main.Model
import Enums
import Kit
import "qrc:/main/Qml/Android" as VAndroid

// The portrait menu page: its tabs, the tab kept in the settings and the
// Jevano option page put in front for a Jevano receiver.
Harness {
    id: root

    Component {
        id: menuComponent
        Item {
            property alias menu: menu
            width: 400
            height: 700
            VAndroid.Menu {
                id: menu
                page: Enums.LastActivePage.Menu
            }
        }
    }

    Component {
        id: extraPage
        Item { property string title: "extra" }
    }

    TestCase {
        name: "AndroidMenu"
        when: windowShown

        property var jevano: null

        function init() {
            root.reset()
            SettingsModel.pages.menu = 0
            jevano = StandIns.build("jevano")
            CommunicationModel.jevanoModel = jevano.root
            Log.clear()
        }

        function swipe(menu) {
            return menu.children[1]
        }

        function titles(menu) {
            const view = swipe(menu)
            const result = []
            for (let i = 0; i < view.count; ++i)
                result.push(view.itemAt(i).title)
            return result
        }

        function tabTexts(menu) {
            const bar = menu.children[0]
            const result = []
            for (let i = 0; i < bar.count; ++i)
                result.push(bar.itemAt(i).text !== undefined ? bar.itemAt(i).title : "")
            return result
        }

        function createMenu() {
            return createTemporaryObject(menuComponent, root.contentItem).menu
        }

        function test_twoTabs() {
            const menu = createMenu()
            compare(titles(menu), ["Language", "About Program"])
            compare(tabTexts(menu), ["Language", "About Program"])
            const view = swipe(menu)
            compare(view.y, menu.children[0].y + menu.children[0].height + 4)
            compare(view.width, menu.width)
        }

        function test_storedTab_data() {
            return [
                { tag: "within the pages", stored: 1, current: 1 },
                { tag: "equal to the count", stored: 2, current: 0 },
                { tag: "above the count", stored: 5, current: 0 },
            ]
        }

        function test_storedTab(data) {
            SettingsModel.pages.menu = data.stored
            const menu = createMenu()
            compare(swipe(menu).currentIndex, data.current)
        }

        function test_tabKept() {
            const menu = createMenu()
            const bar = menu.children[0]
            mouseClick(bar.itemAt(1))
            compare(swipe(menu).currentIndex, 1)
            compare(SettingsModel.pages.menu, 1)
        }

        function test_jevanoInFront() {
            SettingsModel.family = "jevano"
            const menu = createMenu()
            compare(titles(menu), ["Autorization options", "Language", "About Program"])

            MainModel.connectDevice()
            compare(swipe(menu).count, 3, "already in place")
            MainModel.disconnectDevice()
            // The menu's own idle and the option table's paging.
            compare(jevano.calls.filter(c => c !== "oaf.ascending"), ["oaf.idle", "oaf.idle"])
            compare(swipe(menu).count, 3, "a disconnection changes no page")

            SettingsModel.family = "razero"
            MainModel.connectDevice()
            compare(titles(menu), ["Language", "About Program"])
            MainModel.disconnectDevice()
            SettingsModel.family = "jevano"
            MainModel.connectDevice()
            compare(titles(menu), ["Autorization options", "Language", "About Program"])
        }

        function test_otherDeviceKeepsTwoTabs() {
            const menu = createMenu()
            SettingsModel.family = "razeroModem"
            MainModel.connectDevice()
            compare(titles(menu), ["Language", "About Program"])
        }

        function test_unexpectedPageCount() {
            SettingsModel.family = "jevano"
            const menu = createMenu()
            swipe(menu).addItem(createTemporaryObject(extraPage, root))
            SettingsModel.family = "razero"
            MainModel.connectDevice()
            compare(swipe(menu).count, 4, "no page removed")
            verify(Log.contains("Android/Menu: Unexpected error, length = 4"))
        }
    }
}
