import QtQuick
import QtQuick.Controls
import QtTest
import Kit
import "qrc:/main/Qml/Components" as C
import "qrc:/main/Qml/Components/Button" as CButton
import "qrc:/main/Qml/Components/SortedList/Toolbar" as CSortedToolbar

// The Russian translation main_ru of the component texts, switched at run
// time as the language model does it.
Harness {
    id: root

    RecordingList {
        id: files
        roles: ["name"]
        rows: [{ name: "a.log" }]
        selectedName: "a.log"
    }
    RecordingPosition { id: place }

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

        function test_backToEnglish() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            verify(Translations.load("ru"))
            Translations.unload()
            compare(view.send.text, "Send")
            compare(view.messages.children[0].text, "Messages")
        }
    }
}
