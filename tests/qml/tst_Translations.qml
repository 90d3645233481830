import QtQuick
import QtQuick.Controls
import QtTest
import settings.Model
import Kit
import "qrc:/main/Qml/Components" as C
import "qrc:/main/Qml/Components/Button" as CButton
import "qrc:/main/Qml/Components/Enum" as CEnum
import "qrc:/main/Qml/Components/SortedList/Toolbar" as CSortedToolbar
import "qrc:/main/Qml/Menu/About" as VAbout
import "qrc:/main/Qml/Terminal/Toolbar" as TerminalToolbar
import "content/Find.js" as Find

// The Russian translation main_ru of the component texts, switched at run
// time as the language model does it; the titles of the sub-pages open
// while it switches.
Harness {
    id: root

    RecordingList {
        id: files
        roles: ["name"]
        rows: [{ name: "a.log" }]
        selectedName: "a.log"
    }
    RecordingPosition { id: place }
    RecordingList {
        id: catalogue
        roles: ["group", "name", "description", "selected"]
        rows: [{ group: "NMEA", name: "GGA", description: "Fix data", selected: false }]
    }
    RecordingChoice {
        id: choice
        name: "Period"
        values: ["1 s", "5 s"]
        index: 0
    }

    // Rows and a button that push titled sub-pages.
    Component {
        id: pushersComponent
        StackView {
            id: pushers
            property alias sourceTable: sourceTable
            property alias messages: messageSet
            property alias protocols: protocols
            property alias cell: choiceCell
            property alias config: config
            anchors.fill: parent
            initialItem: Item {
                C.SourceTable {
                    id: sourceTable
                    width: 400
                    stack: pushers
                    model: files
                    content: Qt.resolvedUrl("content/Plain.qml")
                    contentProps: ({ model: files })
                }
                C.MessageSet { id: messageSet; y: 60; width: 400; model: catalogue; stack: pushers }
                VAbout.Protocols {
                    id: protocols
                    y: 120
                    width: 400
                    stack: pushers
                    model: SettingsModel.about.protocols
                }
                CEnum.Cell { id: choiceCell; y: 200; width: 200; model: choice; stack: pushers }
                TerminalToolbar.ConfigButton {
                    id: config
                    y: 260
                    width: 40
                    height: 40
                    anchors.verticalCenter: undefined
                    stack: pushers
                    model: choice
                    source: Qt.resolvedUrl("content/Plain.qml")
                }
            }
        }
    }

    Component {
        id: viewComponent
        StackView {
            id: stack
            property alias send: send
            property alias total: total
            property alias remove: remove
            property alias messages: messages
            property alias position: editor
            property alias confirm: confirm
            property alias progress: progress
            anchors.fill: parent
            initialItem: Item {
                CButton.Send { id: send }
                CSortedToolbar.Total { id: total; width: 300; height: 46; count: 1 }
                CSortedToolbar.Delete { id: remove; model: files; modelFiles: files }
                C.MessageSet { id: messages; width: 400; model: files; stack: stack }
                C.Position { id: editor; width: 400; model: place; stack: stack }
                C.ConfirmDialog { id: confirm; title: "T"; text: "Q" }
                C.ProgressDialog { id: progress; title: "T"; count: 1; current: 0 }
            }
        }
    }

    TestCase {
        name: "Translations"
        when: windowShown

        function init() {
            root.reset()
        }

        function cleanup() {
            Translations.unload()
        }

        function texts(items) {
            const result = []
            for (let i = 0; i < items.length; ++i) {
                if (items[i].text !== undefined)
                    result.push(items[i].text)
            }
            return result
        }

        function popupOf(item) {
            for (let i = 0; i < item.data.length; ++i) {
                if (item.data[i].modal !== undefined)
                    return item.data[i]
            }
            return null
        }

        function test_russian() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            verify(Translations.load("ru"))
            compare(view.send.text, "Отправить")
            compare(view.total.children[1].text, "Количество файлов: ")
            const dialog = popupOf(view.remove)
            compare(dialog.title, "Удалить файл")
            compare(dialog.text, "Вы уверены, что хотите удалить файл приемника a.log?")
            compare(texts(view.confirm.contentItem.children).slice(2), ["Нет", "Да"])
            compare(view.progress.contentItem.children[2].text, "Отмена")
            compare(view.messages.children[0].text, "Сообщения")
            files.selectedName = ""
            const geo = view.position.children[0]
            // A coordinate row: hemisphere, fields, then its name.
            compare(geo.children[0].children[2].text, "Широта")
            compare(geo.children[1].children[2].text, "Долгота")
            compare(geo.children[2].children[0].text, "Высота, м")
        }

        function test_russianMessages() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            verify(Translations.load("ru"))
            view.progress.open()
            tryCompare(view.progress, "opened", true)
            mouseClick(view.progress.contentItem.children[2])
            compare(root.mainModel.lastError, "Скачивание прервано пользователем")
            view.progress.close()
            const altitude = view.position.children[0].children[2].children[1]
            altitude.forceActiveFocus()
            altitude.selectAll()
            for (const character of "20000")
                keyClick(character)
            compare(root.mainModel.lastError, "Высота должна быть в диапазоне [-1000..10000]")
        }

        function test_dialogLabels_data() {
            return [
                { tag: "OpenFileDialog", label: "Открыть" },
                { tag: "SaveFileDialog", label: "Сохранить" },
                { tag: "SaveFolderDialog", label: "Сохранить" },
            ]
        }

        function test_dialogLabels(data) {
            verify(Translations.load("ru"))
            const component = Qt.createComponent("qrc:/main/Qml/Components/" + data.tag + ".qml")
            compare(createTemporaryObject(component, root).acceptLabel, data.label)
        }

        // The language as the program switches it; a model's name follows
        // it as the program's models announce theirs anew.
        function switchTo(language) {
            if (language === "ru")
                verify(Translations.load("ru"))
            else
                Translations.unload()
            choice.name = language === "ru" ? "Период" : "Period"
        }

        // The title drawn in a stacked page's title bar.
        function titleOf(page) {
            const title = Find.item(page, o => ("name" in o) && ("text" in o))
            verify(title !== null, "a title")
            return title.text
        }

        // A sub-page open while the language switches is titled in the
        // language shown, there and back: a row's caption, a choice cell's
        // name, a panel's name.
        function test_subPageTitleFollowsTheSwitch_data() {
            return [
                { tag: "source table", pusher: "sourceTable", english: "Source Table", russian: "Список точек" },
                { tag: "messages", pusher: "messages", english: "Messages", russian: "Сообщения" },
                { tag: "protocols", pusher: "protocols", english: "Provided protocols in default mode",
                  russian: "Поиск устройств в основном режиме" },
                { tag: "choice", pusher: "cell", english: "Period", russian: "Период" },
                { tag: "terminal panel", pusher: "config", english: "Config", russian: "Настройки" },
            ]
        }

        function test_subPageTitleFollowsTheSwitch(data) {
            const view = createTemporaryObject(pushersComponent, root.contentItem)
            switchTo("ru")
            const pusher = view[data.pusher]
            // The row itself, else the choice cell it holds.
            mouseClick(("props" in pusher) || ("caption" in pusher) || ("srcUp" in pusher)
                       ? pusher : Find.item(pusher, o => ("props" in o)))
            compare(view.depth, 2)
            tryVerify(() => !view.busy)
            compare(titleOf(view.currentItem), data.russian)
            switchTo("en")
            compare(titleOf(view.currentItem), data.english)
            switchTo("ru")
            compare(titleOf(view.currentItem), data.russian)
        }

        function test_backToEnglish() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            verify(Translations.load("ru"))
            Translations.unload()
            compare(view.send.text, "Send")
            compare(view.messages.children[0].text, "Messages")
        }
    }
}
