import QtQuick
import QtTest
import Enums
import Kit
import "content/Find.js" as Find

// The Russian texts of the connection views, read from the program's own
// catalogue.
Harness {
    id: root

    ConnectionPeer { id: peer }

    TestCase {
        name: "ConnectionTexts"
        when: windowShown

        function init() {
            root.reset()
            peer.reset()
            root.communicationModel.connectionModel = peer.model
            Translations.load("ru")
        }

        function make(path, props) {
            const component = Qt.createComponent("qrc:/main/Qml/" + path + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            const view = createTemporaryObject(component, root.contentItem, props)
            verify(view !== null)
            return view
        }

        function test_desktopPage() {
            const page = make("Connection", { page: Enums.LastActivePage.Connect })
            compare(page.children[0].name, "Новое соединение")
            compare(page.children[3].name, "Недавние соединения")
            compare(page.children[2].titleName, "Последнее соединение")
        }

        function test_deviceTitles_data() {
            return [
                { tag: "receiver", family: "razero", title: "Информация о приемнике" },
                { tag: "modem", family: "razeroModem", title: "Информация о модеме" },
            ]
        }

        function test_deviceTitles(data) {
            root.settingsModel.family = data.family
            const block = make("Connection/ReceiverInfo", { page: Enums.LastActivePage.Connect,
                                                            modelMainToolbar: root.modelMainToolbar })
            compare(block.name, data.title)
        }

        function test_networkEditor() {
            const editor = make("Connection/Network", { modelPort: peer.model.port })
            const names = Find.all(editor, o => ("secret" in o)).slice(0, 4).map(r => r.name)
            compare(names, ["Адрес", "Порт", "Имя", "Пароль"])
            const proxy = Find.having(editor, "lastChild")
            compare(proxy.children[0].text, "Прокси")
        }

        function test_connectedTitle() {
            peer.openedSerial("ttyUSB0")
            const last = make("Connection/Last", { page: Enums.LastActivePage.Connect, model: peer.model,
                                                   logging: root.communicationModel.loggingModel,
                                                   modelMainToolbar: root.modelMainToolbar })
            root.mainModel.connectDevice()
            compare(last.titleName, "Текущее соединение")
            compare(Find.having(last, "connected").children[0].text, "Последовательный порт")
        }

        function test_portraitTabs() {
            peer.openedSerial("ttyUSB0")
            const page = make("Android/Connection", { page: Enums.LastActivePage.Connect })
            root.mainModel.connectDevice()
            const items = page.children[1].contentChildren
            compare([items[0].title, items[1].title, items[2].title],
                    ["Новое соединение", "Текущее соединение", "Недавние соединения"])
        }
    }
}
