import QtQuick
import QtTest
import Enums
import Kit
import "content/Find.js" as Find
import "receiverParams/Fixture.js" as F
import "qrc:/main/Qml/Android/Razero" as ARazero
import "qrc:/main/Qml/Razero" as Razero

// The portrait receiver parameters page (tabs over swipe pages, the tab
// kept in the settings) and the Russian texts of the page.
Harness {
    id: root

    readonly property int pageParams: Enums.LastActivePage.ReceiverParams

    ReceiverPeer { id: peer; link: "fed" }

    Component {
        id: portraitComponent
        ARazero.ReceiverParams {
            page: root.pageParams
        }
    }

    Component {
        id: desktopComponent
        Razero.ReceiverParams {}
    }

    TestCase {
        name: "ReceiverParamsPortrait"
        when: windowShown

        function init() {
            root.reset()
            peer.reset()
            peer.attach(root.mainModel)
            root.communicationModel.razeroModel = peer.razeroModel
            root.modelMainToolbar.lastActivePage = root.pageParams
        }

        function cleanup() {
            root.mainModel.disconnectDevice()
            peer.attach(null)
        }

        function swipeOf(page) {
            return Find.item(page, o => ("contentChildren" in o) && ("orientation" in o) && ("currentItem" in o)
                                        && !("model" in o))
        }

        function barOf(page) {
            return Find.item(page, o => ("contentChildren" in o) && ("model" in o) && ("currentItem" in o)
                                        && !("orientation" in o))
        }

        function test_storedTab_data() {
            return [
                { tag: "measurements", stored: 0, shown: 0 },
                { tag: "ports", stored: 1, shown: 1 },
                { tag: "parameters", stored: 2, shown: 2 },
                { tag: "beyond the tabs", stored: 7, shown: 0 },
                { tag: "negative", stored: -1, shown: 0 },
            ]
        }

        function test_storedTab(data) {
            root.settingsModel.pages.receiverParams = data.stored
            const page = createTemporaryObject(portraitComponent, root.contentItem)
            waitForRendering(page)
            const swipe = swipeOf(page)
            verify(swipe !== null)
            compare(swipe.count, 3)
            compare(swipe.currentIndex, data.shown)
            compare(barOf(page).currentIndex, data.shown)
            compare(swipe.contentChildren[0].title, "Measurements")
            compare(swipe.contentChildren[1].title, "Ports")
            compare(swipe.contentChildren[2].title, "Parameters")
        }

        // Every tab change is stored; tapping the tab shown stores nothing new.
        function test_tabChangesStored() {
            root.settingsModel.pages.receiverParams = 0
            const page = createTemporaryObject(portraitComponent, root.contentItem)
            waitForRendering(page)
            const bar = barOf(page)
            const swipe = swipeOf(page)
            mouseClick(bar.itemAt(2))
            tryCompare(swipe, "currentIndex", 2)
            compare(root.settingsModel.pages.receiverParams, 2)
            swipe.decrementCurrentIndex()
            tryCompare(swipe, "currentIndex", 1)
            compare(root.settingsModel.pages.receiverParams, 1)
            compare(bar.currentIndex, 1)
        }

        // All three tabs are live: the ports list and the measurements ask
        // the receiver while the page is shown, whatever tab is in front.
        function test_portraitRequests() {
            root.settingsModel.pages.receiverParams = 2
            root.mainModel.connectDevice()
            const page = createTemporaryObject(portraitComponent, root.contentItem)
            waitForRendering(page)
            tryVerify(() => peer.sentCount("$PORTS$GET,MSG,LIST\r\n") > 0)
            tryVerify(() => peer.sentCount("$GET,MSG,GGA\r\n") > 0)
            peer.sendFrame("PORTS", "MSG,LIST", "GGA,VTG\r\n1,COM1:1,0\r\n")
            tryVerify(() => Find.item(page, o => o.message === "GGA") !== null)
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            verify(!page.visible)
        }

        function test_russianTexts() {
            verify(Translations.load("ru"))
            const page = createTemporaryObject(desktopComponent, root.contentItem)
            waitForRendering(page)
            const expected = ["Измерения", "Порты", "Параметры", "Навигационные данные", "Датчики",
                              "Сообщения", "Базовая станция", "Ровер", "Батарея", "Антенна", "Маска RTCM MSM",
                              "Последовательный порт", "Спутники", "Индикатор", "Сообщение", "Период, с",
                              "Погода", "Магнитометр", "Нет данных"]
            for (const text of expected)
                verify(Find.item(page, o => o.text === text || o.name === text) !== null, text)
            const portrait = createTemporaryObject(portraitComponent, root.contentItem)
            waitForRendering(portrait)
            const swipe = swipeOf(portrait)
            compare(swipe.contentChildren[0].title, "Измерения")
            compare(swipe.contentChildren[1].title, "Порты")
            compare(swipe.contentChildren[2].title, "Параметры")
        }

        function test_russianSectionTexts_data() {
            return [
                { tag: "reference station", index: 1,
                  texts: ["Положение", "Автоположение", "Установить", "Набор сообщений"] },
                { tag: "rover", index: 2, texts: ["Режим", "Авто"] },
                { tag: "antenna", index: 10, texts: ["Высота, м", "Дескриптор"] },
            ]
        }

        // The list makes a section's contents only near its view: with the
        // reference station and the rover open, the antenna lies beyond it
        // until the list is scrolled there, as a user would.
        function test_russianSectionTexts(data) {
            verify(Translations.load("ru"))
            peer.razeroModel.params.antenna.expanded = true
            peer.razeroModel.params.rover.expanded = true
            peer.razeroModel.params.refStation.expanded = true
            const page = createTemporaryObject(desktopComponent, root.contentItem)
            waitForRendering(page)
            const list = Find.item(page, o => ("cacheBuffer" in o) && ("positionViewAtIndex" in o) && o.count === 12)
            verify(list !== null)
            // The open sections still grow as the page settles: bring the
            // section into view again on every look.
            for (const text of data.texts) {
                tryVerify(() => {
                    list.positionViewAtIndex(data.index, ListView.Contain)
                    return Find.item(page, o => o.text === text || o.name === text) !== null
                }, 10000, text)
            }
        }
    }
}
