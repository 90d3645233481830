import QtQuick
import QtQuick.Controls.Material
import QtTest
import communication.Model
import main.Model
import Kit
import "qrc:/main/Qml/Logging" as Logging
import "qrc:/main/Qml/Logging/Connection" as LConnection

// The logging indicator of the status bar, its stop dialog and the guard
// that the connection page opens while logging runs.
Harness {
    id: root

    Component {
        id: indicatorComponent
        Logging.StatusBar {
            x: 300
            width: 200
            height: 44
            model: CommunicationModel.loggingModel
        }
    }

    Component {
        id: guardComponent
        LConnection.Message { model: CommunicationModel.loggingModel }
    }

    TestCase {
        name: "LoggingStatus"
        when: windowShown

        readonly property var logging: CommunicationModel.loggingModel

        function init() {
            root.reset()
        }

        function find(item, text) {
            if (item.text === text)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = find(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        function dialogOf(indicator) {
            for (let i = 0; i < indicator.data.length; ++i) {
                if (indicator.data[i].modal !== undefined)
                    return indicator.data[i]
            }
            return null
        }

        function openedDialog() {
            logging.fileName = "raw.txt"
            logging.fileSize = "1.5 KB"
            logging.active = true
            const indicator = createTemporaryObject(indicatorComponent, root.contentItem)
            const dialog = dialogOf(indicator)
            mouseClick(indicator, 10, 10)
            tryVerify(() => dialog.opened)
            return dialog
        }

        function test_indicatorLines() {
            logging.fileName = "raw.txt"
            logging.fileSize = "0 B"
            const indicator = createTemporaryObject(indicatorComponent, root.contentItem)
            const name = find(indicator, "raw.txt")
            const size = find(indicator, "0 B")
            verify(name && size)
            compare(name.y, 0)
            compare(name.height, 22)
            compare(size.y, 22)
            compare(size.height, 22)
            verify(name.font.bold)
            compare(String(name.color), "#0000ff")
            compare(name.font.pointSize, 12)
            fuzzyCompare(name.x + name.width / 2, 100, 0.5, "centred")
            logging.fileSize = "2.0 KB"
            compare(size.text, "2.0 KB", "follows the model")
        }

        function test_longNameIsWholeAndOverlaps() {
            const longName = "a_very_long_raw_data_log_file_name_recorded_today.txt"
            logging.fileName = longName
            const indicator = createTemporaryObject(indicatorComponent, root.contentItem)
            const name = find(indicator, longName)
            verify(!name.truncated)
            compare(name.lineCount, 1)
            verify(name.width > indicator.width)
            verify(name.x < 0, "reaches past the left edge")
            verify(name.x + name.width > indicator.width, "and past the right edge")
        }

        function test_dialogLayout() {
            const dialog = openedDialog()
            compare(dialog.parent, root.contentItem)
            compare(dialog.width, 460)
            compare(dialog.height, 160)
            verify(dialog.modal)
            fuzzyCompare(dialog.x, (root.contentItem.width - 460) / 2, 1, "centred")
            const title = find(dialog.contentItem, "Stop logging")
            verify(title.font.bold)
            compare(title.font.pointSize, 16)
            const save = find(dialog.contentItem, "Save")
            const notSave = find(dialog.contentItem, "Not Save")
            const cancel = find(dialog.contentItem, "Cancel")
            for (const button of [save, notSave, cancel]) {
                compare(button.width, 140)
                compare(button.height, 56)
                compare(button.y + button.height, dialog.availableHeight)
            }
            compare(save.x, 0)
            compare(notSave.x + notSave.width / 2, dialog.availableWidth / 2)
            compare(cancel.x + cancel.width, dialog.availableWidth)
            compare(save.contentItem.font.pointSize, 14)
            compare(save.contentItem.text, "Save")
        }

        function test_dialogActions_data() {
            return [
                { tag: "Save keeps the file", button: "Save", calls: ["stop"] },
                { tag: "Not Save removes it", button: "Not Save", calls: ["cancel"] },
                { tag: "Cancel changes nothing", button: "Cancel", calls: [] },
                { tag: "Escape changes nothing", key: Qt.Key_Escape, calls: [] },
                { tag: "a press outside changes nothing", outside: true, calls: [] },
            ]
        }

        function test_dialogActions(data) {
            const dialog = openedDialog()
            logging.clearCalls()
            if (data.button)
                mouseClick(find(dialog.contentItem, data.button))
            else if (data.key)
                keyClick(data.key)
            else
                mouseClick(root.contentItem, 5, 5)
            tryVerify(() => !dialog.visible)
            compare(logging.calls, data.calls)
            verify(logging.active, "the model alone ends the logging")
        }

        function test_dialogOnAndroid_data() {
            return [
                { tag: "ratio 2 (2.75 truncated)", ratio: 2, width: 110 },
                { tag: "ratio 3", ratio: 3, width: 120 },
            ]
        }

        function test_dialogOnAndroid(data) {
            root.android = true
            root.devicePixelRatio = data.ratio
            root.desktopAvailableWidth = 390
            const dialog = openedDialog()
            compare(dialog.width, 390)
            compare(find(dialog.contentItem, "Save").width, data.width)
            compare(find(dialog.contentItem, "Cancel").width, data.width)
        }

        function test_russian() {
            const dialog = openedDialog()
            const guard = createTemporaryObject(guardComponent, root)
            guard.open()
            verify(Translations.load("ru"))
            for (const text of ["Остановить запись", "Сохранить", "Не сохранять", "Отмена"])
                verify(find(dialog.contentItem, text), text)
            verify(find(guard.contentItem, "Необходимо остановить запись до закрытия соединения!"))
            verify(find(guard.contentItem, "Ok"))
            Translations.unload()
            verify(find(dialog.contentItem, "Not Save"))
        }

        function test_guard() {
            const guard = createTemporaryObject(guardComponent, root)
            compare(guard.parent, root.contentItem)
            verify(!guard.active)
            logging.active = true
            verify(guard.active, "follows the model")
            guard.open()
            tryVerify(() => guard.opened)
            verify(guard.modal)
            compare(guard.width, 420)
            compare(guard.height, 160)
            fuzzyCompare(guard.x, (root.contentItem.width - 420) / 2, 1, "centred")
            fuzzyCompare(guard.y, (root.contentItem.height - 160) / 2, 1)
            const text = find(guard.contentItem, "Stop logging before closing the connection!")
            compare(String(text.color), "#ff0000")
            verify(text.font.bold)
            compare(text.font.pointSize, 16)
            compare(text.width, guard.availableWidth)
            compare(text.y, 0)
            const ok = find(guard.contentItem, "Ok")
            compare(ok.width, 140)
            compare(ok.height, 50)
            compare(ok.x + ok.width / 2, guard.availableWidth / 2)
            compare(ok.y + ok.height, guard.availableHeight)
            mouseClick(ok)
            tryVerify(() => !guard.visible)
            verify(logging.active)
            compare(logging.calls, [])
            compare(MainModel.calls, [], "the refused open or close is not carried out")
        }
    }
}
