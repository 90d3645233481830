import QtQuick
import QtQuick.Controls
import QtTest
import settings.Model
import Kit
import "qrc:/main/Qml/Components" as C
import "qrc:/main/Qml/Components/Button" as CButton
import "qrc:/main/Qml/Components/SortedList/Toolbar" as CSortedToolbar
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
    // Named in the language shown, as a model's name is.
    RecordingChoice {
        id: choice
        name: qsTranslate("Rover", "Mode")
        values: ["1 s", "5 s"]
        index: 0
    }

    RecordingSection { id: section; expanded: true }

    // Rows and a button that push titled sub-pages, in a section of a list
    // whose titles are translated, as the device views hold them: the list
    // gets its sections anew at every switch.
    Component {
        id: pushersComponent
        C.SectionStack {
            id: pushers
            function pusher(name) {
                return Find.item(pushers, o => o.objectName === name)
            }
            anchors.fill: parent
            sections: [
                { title: qsTranslate("Tools", "Ntrip Client"), source: Qt.resolvedUrl("content/Pushers.qml"),
                  props: { page: 0, model: section, stack: pushers, files: files, catalogue: catalogue,
                           choice: choice } }
            ]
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

    // The program's own language switch.
    ProgramLanguage { id: language; mainModel: root.mainModel }

    TestCase {
        name: "Translations"
        when: windowShown

        function init() {
            root.reset()
        }

        function cleanup() {
            Translations.unload()
            verify(language.select("en"))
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

        // The language as the program switches it: the row of the language
        // settings' own model, the views and the models then told.
        function switchTo(code) {
            verify(language.select(code), code)
        }

        // The title drawn in a stacked page's title bar.
        function titleOf(page) {
            const title = Find.item(page, o => ("name" in o) && ("text" in o))
            verify(title !== null, "a title")
            return title.text
        }

        // A sub-page open while the language switches is titled in the
        // language shown, there and back and there again: a row's caption, a
        // choice cell's name, a panel's name; its section keeps its rows,
        // titled anew.
        function test_subPageTitleFollowsTheSwitch_data() {
            return [
                { tag: "source table", pusher: "sourceTable", english: "Source Table", russian: "Список точек" },
                { tag: "messages", pusher: "messages", english: "Messages", russian: "Сообщения" },
                { tag: "protocols", pusher: "protocols", english: "Provided protocols in default mode",
                  russian: "Поиск устройств в основном режиме" },
                { tag: "choice", pusher: "cell", english: "Mode", russian: "Режим" },
                { tag: "terminal panel", pusher: "config", english: "Config", russian: "Настройки" },
            ]
        }

        function test_subPageTitleFollowsTheSwitch(data) {
            const view = createTemporaryObject(pushersComponent, root.contentItem)
            tryVerify(() => view.pusher(data.pusher) !== null)
            switchTo("ru")
            const pusher = view.pusher(data.pusher)
            // The section has opened to its full height.
            const row = view.currentItem.itemAtIndex(0)
            tryVerify(() => pusher.mapToItem(row, 0, pusher.height).y <= row.height)
            // The row itself, else the choice cell it holds.
            mouseClick(("props" in pusher) || ("caption" in pusher) || ("srcUp" in pusher)
                       ? pusher : Find.item(pusher, o => ("props" in o)))
            compare(view.depth, 2)
            tryVerify(() => !view.busy)
            const page = view.currentItem
            compare(titleOf(page), data.russian)
            for (const [code, title] of [["en", data.english], ["ru", data.russian], ["en", data.english]]) {
                switchTo(code)
                compare(titleOf(page), title, code)
            }
            verify(view.pusher(data.pusher) === pusher, "the section's rows stay")
            view.pop(null, StackView.Immediate)
            compare(Find.item(view.currentItem, o => o.pointSize !== undefined && ("expanded" in o)).name,
                    "Ntrip Client")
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
