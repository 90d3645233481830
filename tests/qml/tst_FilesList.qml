import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import Kit
import "content/Find.js" as Find
import "content/FilesReceiver.js" as Wire

// The file list of the Files page and its tool bar over the program's own
// models, a scripted receiver on 127.0.0.1 and, for downloads, a web server
// on 127.0.0.1: sorting, the selection, deletion, removal of all files and
// downloads, with the bytes that reach the receiver and the files that
// reach the disk.
Harness {
    id: root

    ReceiverPeer { id: receiver }

    TestCase {
        name: "FilesList"
        when: windowShown

        readonly property var threeFiles: ["B10,2048,2024-05-01 10:00:00", "B9,100,2024-04-30 08:00:00",
                                           "A1,300,2024-04-29 08:00:00"]

        function init() {
            root.reset()
            receiver.reset()
            root.communicationModel.razeroModel = receiver.razeroModel
            root.communicationModel.connectionModel = receiver.connectionModel
            root.settingsModel.family = "razero"
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Files
        }

        function cleanup() {
            receiver.disconnectDevice()
        }

        // The landscape page on a connected receiver listing these files.
        function showPage(list) {
            Wire.script(receiver, "", "STOP,30,LOG,INDEX", list)
            const component = Qt.createComponent("qrc:/main/Qml/Razero/Files.qml")
            compare(component.status, Component.Ready, component.errorString())
            const page = createTemporaryObject(component, root.contentItem)
            verify(page !== null)
            verify(receiver.connectDevice())
            root.mainModel.connectDevice()
            return page
        }

        function panelOf(page) { return Find.having(page, "largeList") }
        function toolbarOf(page) { return Find.having(page, "fileSelected") }
        function rowsOf(page) { return Find.having(page, "selFontShift") }
        function headerOf(page) { return Find.item(page, o => ("widthName" in o) && ("color" in o) && !("selFontShift" in o)) }

        function names(page) {
            const list = rowsOf(page)
            // The rows are made as the list lays itself out.
            tryVerify(() => list.count === 0 || list.itemAtIndex(list.count - 1) !== null)
            const found = []
            for (let i = 0; i < list.count; ++i)
                found.push(list.itemAtIndex(i).name)
            return found
        }

        // The non-visual object among an item's data that has this property.
        function dataWith(item, property) {
            for (let i = 0; i < item.data.length; ++i) {
                if (item.data[i] && (property in item.data[i]))
                    return item.data[i]
            }
            return null
        }

        // The dialogs of a tool bar button: confirmations and progress.
        function popups(item) {
            const found = []
            for (let i = 0; i < item.data.length; ++i) {
                if (item.data[i] instanceof Popup)
                    found.push(item.data[i])
            }
            return found
        }

        Component {
            id: spyComponent
            SignalSpy {}
        }

        // Counts the openings of a popup, also of one that closes at once.
        function openings(popup) {
            return createTemporaryObject(spyComponent, root, { target: popup, signalName: "aboutToShow" })
        }

        // The commands sent but the polls of the file being written.
        function commands() {
            return receiver.sent.filter(s => s !== Wire.currentRequest)
        }

        function answerYes(dialog) {
            tryCompare(dialog, "opened", true)
            mouseClick(dialog.contentItem.children[3])
            tryCompare(dialog, "visible", false)
        }

        function answerNo(dialog) {
            tryCompare(dialog, "opened", true)
            mouseClick(dialog.contentItem.children[2])
            tryCompare(dialog, "visible", false)
        }

        // Rows of the receiver's list in natural order: B9 before B10; a
        // second click reverses the order and flips the arrow; a right
        // click returns to the receiver's order.
        function test_sorting() {
            const page = showPage(Wire.files(threeFiles))
            tryCompare(rowsOf(page), "count", 3)
            compare(names(page), ["B10", "B9", "A1"])
            const header = headerOf(page)
            const nameCell = header.children[0]
            const arrow = Find.item(nameCell, o => o instanceof Image)
            compare(arrow.source.toString(), "")
            mouseClick(nameCell)
            compare(names(page), ["A1", "B9", "B10"])
            compare(arrow.source.toString(), "qrc:/assets/arrowUp")
            mouseClick(nameCell)
            compare(names(page), ["B10", "B9", "A1"])
            compare(arrow.source.toString(), "qrc:/assets/arrowDown")
            mouseClick(header.children[1])
            compare(names(page), ["B10", "A1", "B9"], "by size, still descending")
            mouseClick(header.children[1], 5, 5, Qt.RightButton)
            compare(names(page), ["B10", "B9", "A1"])
            compare(receiver.razeroModel.files.list.files.sortedColumn, -1)
        }

        // The sort column and direction live in the model and its settings:
        // the page built anew after a reconnection shows the same order.
        function test_sortSurvivesReconnection() {
            let page = showPage(Wire.files(threeFiles))
            tryCompare(rowsOf(page), "count", 3)
            const dateCell = headerOf(page).children[2]
            mouseClick(dateCell)
            mouseClick(dateCell)
            compare(names(page), ["B10", "B9", "A1"])
            compare(receiver.razeroModel.files.list.files.ascending(), false)
            page.destroy()
            receiver.disconnectDevice()
            root.mainModel.disconnectDevice()
            wait(0)

            const component = Qt.createComponent("qrc:/main/Qml/Razero/Files.qml")
            page = createTemporaryObject(component, root.contentItem)
            verify(receiver.connectDevice())
            root.mainModel.connectDevice()
            tryCompare(rowsOf(page), "count", 3)
            compare(names(page), ["B10", "B9", "A1"])
            const arrow = Find.item(headerOf(page).children[2], o => o instanceof Image)
            compare(arrow.source.toString(), "qrc:/assets/arrowDown")
        }

        // A list the receiver cut short: the red note at the bottom, the
        // rows ending 10 px above it, the total counting every file.
        function test_truncatedList() {
            const page = showPage(Wire.files(threeFiles) + "and 5 more files\r\n")
            const panel = panelOf(page)
            tryCompare(panel, "largeList", true)
            const note = panel.children[3]
            verify(note.visible)
            compare(note.color, Qt.color("red"))
            compare(note.text, "The current firmware implementation does not allow viewing a large number of files in the list")
            compare(note.y + note.height, panel.height)
            const rows = rowsOf(page)
            compare(rows.y + rows.height, note.y - 10)
            const total = toolbarOf(page).children[3]
            compare(total.count, 8)
            compare(total.children[0].text, "8")
            compare(total.children[1].text, "Total files: ")
        }

        // A list beyond what the parser takes (5000 files, some 222 KB) is
        // not read, and the status line says so.
        function test_oversizedList() {
            const lines = []
            for (let i = 0; i < 5000; ++i)
                lines.push("LONGNAME" + i + ",123456789,2024-05-01 10:00:00")
            const list = Wire.files(lines)
            verify(list.length > 200000)
            const page = showPage(list)
            // The scripted receiver heads its list answer "ANS,GET,LIST".
            const error = "The receiver's answer to GET,LIST was not read: it is longer than 65536 bytes"
            tryVerify(() => receiver.errors.indexOf(error) >= 0, 5000)
            compare(rowsOf(page).count, 0)
        }

        function test_completeList() {
            const page = showPage(Wire.files(threeFiles))
            const panel = panelOf(page)
            tryCompare(rowsOf(page), "count", 3)
            verify(!panel.largeList)
            verify(!panel.children[3].visible)
            const rows = rowsOf(page)
            compare(rows.y + rows.height, panel.height - 10)
        }

        // A file name is one piece: on one line at every width of the page,
        // selected (bold, larger) or not; whole where its column holds it
        // at three points below the label size, drawn smaller as far as it
        // needs, else cut in its middle within its column.
        function test_namesOnOneLine_data() {
            const out = []
            for (const width of [1024, 800, 640])
                for (const name of ["SURVEY_A0514.TXT", "LOG_20240501_100000_INDEX_BASE_NORTH.rtcm"])
                    out.push({ tag: name + " at " + width, width: width, name: name })
            return out
        }

        function test_namesOnOneLine(data) {
            const window = [root.width, root.height]
            try {
                root.width = data.width
                root.height = 768 - 120
                const page = showPage(Wire.files([data.name + ",2048,2024-05-01 10:00:00",
                                                  "B9,100,2024-04-30 08:00:00"]))
                const rows = rowsOf(page)
                tryCompare(rows, "count", 2)
                const files = receiver.razeroModel.files.list.files
                for (const selected of [data.name, "B9"]) {
                    files.selectedName = selected
                    waitForRendering(rows)
                    const row = rows.itemAtIndex(names(page).indexOf(data.name))
                    const text = Find.item(row, o => o.objectName === "fileName")
                    const at = (selected === data.name ? "selected: " : "not selected: ")
                    compare(text.lineCount, 1, at + "\"" + data.name + "\" on one line")
                    verify(text.contentWidth <= text.width + 1, at + text.contentWidth + " px in " + text.width)
                    measure.font = Qt.font({ family: text.font.family, bold: text.font.bold,
                                             pointSize: root.modelStyle.size.text.label - 3 })
                    measure.text = data.name
                    if (measure.advanceWidth < text.width - 1) {
                        verify(!text.truncated, at + "whole in " + text.width + " px")
                    } else {
                        verify(text.truncated, at + "cut")
                        compare(text.elide, Text.ElideMiddle, at + "cut in its middle")
                    }
                }
            } finally {
                root.width = window[0]
                root.height = window[1]
            }
        }

        TextMetrics { id: measure }

        // What a one-line text shows of `text`: all of it, or, cut, what Qt
        // draws at its smallest size within its width.
        function shownOf(text) {
            if (!text.truncated)
                return text.text
            measure.font = Qt.font({ family: text.font.family, bold: text.font.bold,
                                     pointSize: Math.min(text.font.pointSize, text.minimumPointSize) })
            measure.text = text.text
            measure.elide = text.elide
            measure.elideWidth = text.width - text.leftPadding - text.rightPadding
            const shown = measure.elidedText
            measure.elide = Text.ElideNone
            return shown
        }

        // The files of one session, named by the receiver in 16 characters
        // that differ only at their end, beside two long names, at every
        // width of the page, in both languages, selected or not, after the
        // window was made smaller from the default: each name drawn smaller
        // rather than cut, and, where it is still cut, cut in its middle, so
        // that no two of the receiver's names read alike.
        function test_namesOfOneSessionTellApart_data() {
            const out = []
            for (const language of ["en", "ru"])
                for (const width of [1024, 800, 640])
                    out.push({ tag: language + " at " + width, width: width, language: language })
            return out
        }

        function test_namesOfOneSessionTellApart(data) {
            const session = ["SURVEY_A1_07.TXT", "SURVEY_A1_08.TXT", "SURVEY_A1_09.TXT",
                             "LOG_20240501_100000_INDEX_BASE_NORTH.rtcm", "LOG_20240501_100000_INDEX_BASE_SOUTH.rtcm"]
            const window = [root.width, root.height]
            if (data.language !== "en")
                verify(Translations.load(data.language))
            try {
                root.width = 1024
                root.height = 768 - 120
                const page = showPage(Wire.files(session.map((name, i) => name + "," + (2048 + i)
                                                                            + ",2024-05-01 10:00:0" + i)))
                const rows = rowsOf(page)
                tryCompare(rows, "count", session.length)
                waitForRendering(rows)
                root.width = data.width
                root.height = (data.width === 640 ? 480 : data.width === 800 ? 600 : 768) - 120
                const files = receiver.razeroModel.files.list.files
                for (const selected of [session[0], session[3], "none"]) {
                    files.selectedName = selected
                    waitForRendering(rows)
                    const shown = []
                    for (const name of session) {
                        const row = rows.itemAtIndex(names(page).indexOf(name))
                        const text = Find.item(row, o => o.objectName === "fileName")
                        const at = data.width + ", " + (selected === name ? "selected" : "not selected") + ": "
                                   + name + ": "
                        compare(text.lineCount, 1, at + "on one line")
                        // Qt takes a text that shrinks as fitting within a pixel.
                        verify(text.contentWidth <= text.width + 1, at + text.contentWidth + " px in " + text.width)
                        measure.font = Qt.font({ family: text.font.family, bold: text.font.bold,
                                                 pointSize: root.modelStyle.size.text.label - 3 })
                        measure.text = name
                        if (measure.advanceWidth < text.width - 1)
                            verify(!text.truncated, at + "whole, drawn smaller, in " + text.width + " px")
                        else
                            compare(text.elide, Text.ElideMiddle, at + "cut in its middle")
                        shown.push(shownOf(text))
                    }
                    // The receiver's own names (the first three) read apart.
                    for (let i = 0; i < 3; ++i)
                        for (let j = i + 1; j < 3; ++j)
                            verify(shown[i] !== shown[j], data.width + ": " + session[i] + " and " + session[j]
                                   + " both read " + shown[i])
                }
            } finally {
                Translations.unload()
                root.width = window[0]
                root.height = window[1]
            }
        }

        // The first file is selected; a click selects another, which is
        // highlighted in bold white.
        function test_selection() {
            const page = showPage(Wire.files(threeFiles))
            const files = receiver.razeroModel.files.list.files
            tryCompare(files, "selectedName", "B10")
            const rows = rowsOf(page)
            mouseClick(rows.itemAtIndex(1))
            compare(files.selectedName, "B9")
            const row = rows.itemAtIndex(1)
            compare(row.children[0].color, Qt.color("#4a9af5"))
            verify(row.children[1].font.bold)
            compare(row.children[1].color, Qt.color("white"))
            compare(row.children[1].font.pointSize, 14)
            compare(rows.itemAtIndex(0).children[0].color, Qt.color("transparent"))
            verify(!rows.itemAtIndex(0).children[1].font.bold)
        }

        // Without a listed file Delete and Download are disabled; they
        // come on with the list.
        function test_buttonsNeedASelection() {
            receiver.overNetwork()
            receiver.answer(Wire.listRequest, "")
            const page = showPage("")
            const toolbar = toolbarOf(page)
            const del = toolbar.children[0]
            const download = toolbar.children[2]
            verify(download.item !== null)
            verify(!del.enabled)
            verify(!download.enabled)
            mouseClick(del)
            compare(popups(del)[0].visible, false)
            receiver.feed(receiver.frame("FList", "LIST", Wire.files(threeFiles)))
            tryCompare(del, "enabled", true)
            verify(download.enabled)
        }

        // Delete asks first, then sends the deletion of the selected file
        // and reads the list again.
        function test_deleteSelected() {
            receiver.answer(Wire.deleteLine("FDel", "B9"), receiver.confirmation("FDel", true))
            const page = showPage(Wire.files(threeFiles))
            tryCompare(rowsOf(page), "count", 3)
            mouseClick(rowsOf(page).itemAtIndex(1))
            const del = toolbarOf(page).children[0]
            mouseClick(del)
            const dialog = popups(del)[0]
            compare(dialog.title, "Delete file")
            compare(dialog.text, "Are you sure to delete B9?")
            receiver.clearSent()
            answerNo(dialog)
            compare(commands(), [])
            mouseClick(del)
            answerYes(dialog)
            compare(commands()[0], Wire.deleteLine("FDel", "B9"))
            tryVerify(() => commands().length === 2)
            compare(commands(), [Wire.deleteLine("FDel", "B9"), Wire.listRequest])
            compare(root.mainModel.lastError, "")
        }

        // A refused deletion names the file in red; a silent receiver gets
        // the lack-of-response error after the waiter.
        function test_deleteFails_data() {
            return [ { tag: "refused", silent: false, error: "Failed to delete the file B9" },
                     { tag: "silent", silent: true, error: "There is no response from the receiver" } ]
        }

        function test_deleteFails(data) {
            if (!data.silent)
                receiver.answer(Wire.deleteLine("FDel", "B9"), receiver.confirmation("FDel", false))
            const page = showPage(Wire.files(threeFiles))
            tryCompare(rowsOf(page), "count", 3)
            mouseClick(rowsOf(page).itemAtIndex(1))
            const del = toolbarOf(page).children[0]
            mouseClick(del)
            const confirm = popups(del)[0]
            tryCompare(confirm, "opened", true)
            // Taken before the deletion is asked for: however long the
            // dialog takes to close on a busy machine, the waiter's time
            // lies within what is measured.
            const started = Date.now()
            answerYes(confirm)
            tryCompare(root.mainModel, "lastError", data.error, 60000)
            if (data.silent)
                verify(Date.now() - started > 3500, "after the waiter")
            else
                tryVerify(() => Wire.count(receiver.sent, Wire.listRequest) === 2)
        }

        // Remove All deletes the listed files in the shown order under a
        // progress dialog; a refusal of the second file, or silence after
        // it, ends the run with an error, a closed dialog and a new list.
        function test_removeAllFails_data() {
            return [ { tag: "second refused", silent: false, error: "Failed to delete the file B9" },
                     { tag: "silent after the first", silent: true, error: "There is no response from the receiver" } ]
        }

        function test_removeAllFails(data) {
            receiver.answer(Wire.deleteLine("FDlAll", "B10"), receiver.confirmation("FDlAll", true))
            if (!data.silent)
                receiver.answer(Wire.deleteLine("FDlAll", "B9"), receiver.confirmation("FDlAll", false))
            const page = showPage(Wire.files(threeFiles))
            tryCompare(rowsOf(page), "count", 3)
            const button = toolbarOf(page).children[1]
            const dialogs = popups(button)
            const confirm = dialogs[0]
            const progress = dialogs[1]
            mouseClick(button)
            compare(confirm.title, "Remove All")
            compare(confirm.text, "Are you sure to REMOVE ALL files in the list?")
            receiver.clearSent()
            const shown = openings(progress)
            answerYes(confirm)
            tryCompare(shown, "count", 1)
            compare(progress.title, "Removing...")
            compare(progress.count, 3)
            tryCompare(root.mainModel, "lastError", data.error, 6000)
            tryCompare(progress, "visible", false)
            compare(progress.current, 0)
            tryVerify(() => commands().length === 3)
            compare(commands(), [Wire.deleteLine("FDlAll", "B10"), Wire.deleteLine("FDlAll", "B9"), Wire.listRequest])
        }

        function test_removeAllCompletes() {
            for (const name of ["B10", "B9", "A1"])
                receiver.answer(Wire.deleteLine("FDlAll", name), receiver.confirmation("FDlAll", true))
            const page = showPage(Wire.files(threeFiles))
            tryCompare(rowsOf(page), "count", 3)
            const button = toolbarOf(page).children[1]
            const progress = popups(button)[1]
            let highest = 0
            const watch = () => { highest = Math.max(highest, progress.current) }
            progress.currentChanged.connect(watch)
            mouseClick(button)
            receiver.clearSent()
            answerYes(popups(button)[0])
            tryCompare(progress, "visible", false)
            progress.currentChanged.disconnect(watch)
            compare(highest, 2)
            tryVerify(() => commands().length === 4)
            compare(commands(), [Wire.deleteLine("FDlAll", "B10"), Wire.deleteLine("FDlAll", "B9"),
                                 Wire.deleteLine("FDlAll", "A1"), Wire.listRequest])
            compare(root.mainModel.lastError, "")
        }

        // Cancel stops the run at once and says what was interrupted.
        function test_removeAllCancelled() {
            const page = showPage(Wire.files(threeFiles))
            tryCompare(rowsOf(page), "count", 3)
            const button = toolbarOf(page).children[1]
            const progress = popups(button)[1]
            mouseClick(button)
            answerYes(popups(button)[0])
            tryCompare(progress, "opened", true)
            receiver.clearSent()
            const cancel = Find.item(progress.contentItem, o => o.text === "Cancel")
            mouseClick(cancel)
            tryCompare(progress, "visible", false)
            compare(root.mainModel.lastError, "Removing interrupted by user")
            compare(commands(), [Wire.listRequest])
            wait(4300)
            compare(root.mainModel.lastError, "Removing interrupted by user", "no time-out after the end")
        }

        function test_removeAllEmptyList() {
            receiver.answer(Wire.listRequest, "")
            const page = showPage("")
            const button = toolbarOf(page).children[1]
            mouseClick(button)
            compare(popups(button)[0].visible, false)
        }

        // Over a serial or Bluetooth link there is no download button and
        // the total starts 32 px right of Remove All.
        function test_noDownloadOffTheNetwork() {
            const page = showPage(Wire.files(threeFiles))
            const toolbar = toolbarOf(page)
            compare(toolbar.children[2].item, null)
            const removeAll = toolbar.children[1]
            compare(toolbar.children[3].x, removeAll.x + removeAll.width + 32)
            compare(toolbar.children[0].x, 8)
            compare(removeAll.x, toolbar.children[0].x + toolbar.children[0].width + 8)
        }

        function downloadButton(page) {
            return toolbarOf(page).children[2].item
        }

        // Chooses the folder in the button's dialog and accepts it.
        function chooseFolder(button, folder) {
            mouseClick(button)
            const dialog = dataWith(button, "selectedFolder")
            tryCompare(dialog, "visible", true)
            compare(dialog.currentFolder, receiver.razeroModel.files.list.download.appDir())
            dialog.selectedFolder = folder
            dialog.accept()
            tryCompare(root.contentItem, "enabled", true)
        }

        function binaryBody(size) {
            let body = ""
            for (let i = 0; i < size; ++i)
                body += String.fromCharCode((i * 7 + (i >> 8)) % 256)
            return body
        }

        // The selected file lands in the chosen folder under its own name,
        // byte for byte.
        function test_download() {
            const name = "LOG 1#x.txt"
            const body = binaryBody(300000)
            receiver.serveFile(name, body, false)
            receiver.overNetwork()
            const page = showPage(Wire.files(["LOG 1#x.txt,300000,2024-05-01 10:00:00"]))
            tryCompare(receiver.razeroModel.files.list.files, "selectedName", name)
            const button = downloadButton(page)
            const progress = popups(button).filter(p => "cancelText" in p)[0]
            const shown = openings(progress)
            chooseFolder(button, receiver.folder)
            tryCompare(shown, "count", 1)
            compare(progress.title, name)
            tryCompare(progress, "visible", false, 5000)
            compare(receiver.entries(receiver.folder), [name])
            const local = receiver.folder + "/" + encodeURIComponent(name)
            verify(receiver.readFile(local) === body, "identical bytes")
            compare(receiver.webPaths(), ["/data/LOG%201%23x.txt"])
            compare(root.mainModel.lastError, "")
        }

        // A file the receiver does not have: the error in red, no file.
        function test_downloadNotFound() {
            receiver.overNetwork()
            const page = showPage(Wire.files(["GONE.txt,10,2024-05-01 10:00:00"]))
            tryCompare(receiver.razeroModel.files.list.files, "selectedName", "GONE.txt")
            const button = downloadButton(page)
            const progress = popups(button).filter(p => "cancelText" in p)[0]
            chooseFolder(button, receiver.folder)
            tryVerify(() => root.mainModel.lastError !== "", 5000)
            verify(root.mainModel.lastError.indexOf("Not Found") >= 0, root.mainModel.lastError)
            tryCompare(progress, "visible", false)
            compare(receiver.entries(receiver.folder), [])
        }

        // Cancel leaves no file and says the download was interrupted.
        function test_downloadCancelled() {
            receiver.serveFile("BIG.bin", binaryBody(200000), true)
            receiver.overNetwork()
            const page = showPage(Wire.files(["BIG.bin,200000,2024-05-01 10:00:00"]))
            tryCompare(receiver.razeroModel.files.list.files, "selectedName", "BIG.bin")
            const button = downloadButton(page)
            const progress = popups(button).filter(p => "cancelText" in p)[0]
            chooseFolder(button, receiver.folder)
            tryVerify(() => progress.current > 0, 5000)
            compare(progress.count, 200000)
            const cancel = Find.item(progress.contentItem, o => o.text === "Cancel")
            mouseClick(cancel)
            tryCompare(progress, "visible", false)
            compare(root.mainModel.lastError, "Downloading interrupted by user")
            compare(receiver.entries(receiver.folder), [])
        }

        // An existing file is replaced only after the user confirms.
        function test_downloadOverExistingFile_data() {
            return [ { tag: "no", replace: false }, { tag: "yes", replace: true } ]
        }

        function test_downloadOverExistingFile(data) {
            receiver.serveFile("A.txt", "new content", false)
            receiver.overNetwork()
            const local = receiver.folder + "/A.txt"
            verify(receiver.writeFile(local, "old"))
            const page = showPage(Wire.files(["A.txt,11,2024-05-01 10:00:00"]))
            tryCompare(receiver.razeroModel.files.list.files, "selectedName", "A.txt")
            const button = downloadButton(page)
            const dialogs = popups(button)
            const overwrite = dialogs.filter(p => !("cancelText" in p))[0]
            const progress = dialogs.filter(p => "cancelText" in p)[0]
            chooseFolder(button, receiver.folder)
            tryCompare(overwrite, "opened", true)
            compare(overwrite.title, "Owerwrite file?")
            compare(overwrite.text, "\"A.txt\" already exists. Do you want to replace it?")
            if (data.replace) {
                const shown = openings(progress)
                answerYes(overwrite)
                tryCompare(shown, "count", 1)
                tryCompare(progress, "visible", false, 5000)
                compare(receiver.readFile(local), "new content")
            } else {
                answerNo(overwrite)
                wait(100)
                verify(!progress.visible)
                compare(receiver.readFile(local), "old")
                compare(receiver.webPaths(), [])
            }
        }

        // A receiver name that could leave the chosen folder is refused
        // with an error and nothing is fetched.
        function test_downloadRefusesUnsafeName_data() {
            return [ { tag: "up", name: "../up.txt" }, { tag: "backslash", name: "a\\b.txt" },
                     { tag: "dots", name: ".." } ]
        }

        function test_downloadRefusesUnsafeName(data) {
            receiver.serveFile(data.name, "x", false)
            receiver.overNetwork()
            const page = showPage(Wire.files([data.name + ",1,2024-05-01 10:00:00"]))
            tryCompare(receiver.razeroModel.files.list.files, "selectedName", data.name)
            const button = downloadButton(page)
            const progress = popups(button).filter(p => "cancelText" in p)[0]
            chooseFolder(button, receiver.folder)
            compare(root.mainModel.lastError, "Download: not a valid file name")
            wait(100)
            verify(!progress.visible)
            compare(receiver.webPaths(), [])
            compare(receiver.entries(receiver.folder), [])
        }

        // On Windows the file dialog offers the name without its extension;
        // the progress title shows both names when they differ.
        function test_downloadOnWindows() {
            root.win32 = true
            receiver.serveFile("LOG1.txt", "abc", false)
            receiver.overNetwork()
            const page = showPage(Wire.files(["LOG1.txt,3,2024-05-01 10:00:00"]))
            tryCompare(receiver.razeroModel.files.list.files, "selectedName", "LOG1.txt")
            const button = downloadButton(page)
            const dialog = dataWith(button, "defaultSuffix")
            compare(dialog.nameFilters, ["Razero files (*.rtcm)", "All files (*.*)"])
            compare(dialog.defaultSuffix, "rtcm")
            dialog.currentFolder = receiver.folder
            mouseClick(button)
            tryCompare(dialog, "visible", true)
            const download = receiver.razeroModel.files.list.download
            const preset = download.fileName(dialog.selectedFile)
            verify(preset === "LOG1" || preset === "LOG1.rtcm", preset)
            const progress = popups(button).filter(p => "cancelText" in p)[0]
            const shown = openings(progress)
            // The user names the file: the dialog reports what was chosen.
            dialog.reject()
            tryCompare(root.contentItem, "enabled", true)
            dialog.selectedFile = receiver.folder + "/LOG1.rtcm"
            dialog.accepted()
            tryCompare(shown, "count", 1)
            compare(progress.title, "LOG1.txt => LOG1.rtcm")
            tryCompare(progress, "visible", false, 5000)
            compare(receiver.entries(receiver.folder), ["LOG1.rtcm"])
            compare(receiver.readFile(receiver.folder + "/LOG1.rtcm"), "abc")
        }

        function test_russian() {
            Translations.load("ru")
            receiver.overNetwork()
            const page = showPage(Wire.files(threeFiles) + "and 2 more files\r\n")
            tryCompare(rowsOf(page), "count", 3)
            const header = headerOf(page)
            compare([header.children[0].text, header.children[1].text, header.children[2].text],
                    ["Имя", "Размер", "Дата"])
            compare(panelOf(page).children[3].text,
                    "Текущая реализация прошивки не позволяет просматривать большое количество файлов в списке")
            compare(toolbarOf(page).children[3].children[1].text, "Количество файлов: ")
            const dialogs = popups(toolbarOf(page).children[1])
            compare(dialogs[0].title, "Удалить все")
            compare(dialogs[0].text, "Вы уверены, что хотите УДАЛИТЬ ВСЕ файлы из списка?")
            compare(dialogs[1].title, "Удаление...")
            compare(dialogs[1].cancelText, "Удаление прервано пользователем")
            const download = popups(downloadButton(page))
            const overwrite = download.filter(p => !("cancelText" in p))[0]
            downloadButton(page).name = "A.txt"
            compare(overwrite.title, "Перезаписать файл?")
            compare(overwrite.text, "\"A.txt\" уже существует. Заменить его?")
            compare(download.filter(p => "cancelText" in p)[0].cancelText, "Скачивание прервано пользователем")
        }
    }
}
