import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import settings.Model
import communication.Model
import main.Model
import Kit
import "content/Find.js" as Find
import "content/Fit.js" as Fit
import "qrc:/main/Qml/Jevano" as VJevano
import "qrc:/main/Qml/Android/Jevano" as VAndroidJevano
import "qrc:/main/Qml/Jevano/Logfiles" as VLogfiles

// The log-files page of a Jevano receiver over the strict stand-in of its
// log-file model: the order of the calls around a download, where the file
// goes and which names are refused, AFRM mode and the record timer, the
// slot cards, the current records and the memory header.
Harness {
    id: root

    // Only its throw-away download folder is used.
    ReceiverPeer { id: disk }

    Component {
        id: pageComponent
        VJevano.Logfiles {}
    }

    Component {
        id: portraitComponent
        VAndroidJevano.Logfiles {
            page: Enums.LastActivePage.Files
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: testCase

        name: "JevanoLogfiles"
        when: windowShown

        property var jevano: null

        function init() {
            root.reset()
            disk.reset()
            jevano = StandIns.build("jevano")
            CommunicationModel.jevanoModel = jevano.root
            SettingsModel.family = "jevano"
            jevano.rows("logfile.list.files", [{ name: "LOG0715", size: "1 kB", date: "2026-07-15" },
                                                { name: "LOG0716", size: "2 kB", date: "2026-07-16" }])
            jevano.set("logfile.list.files.selectedName", "LOG0715")
            jevano.returns("logfile.list.files.selectedItemSize", 1024)
            jevano.set("logfile.file.afrmData.period.value", "2")
            jevano.set("logfile.memory.free.value", "1048576")
            jevano.set("logfile.memory.available.value", "4194304")
        }

        function cleanup() {
            Translations.unload()
        }

        function openPage() {
            const page = createTemporaryObject(pageComponent, root.contentItem)
            verify(page !== null)
            MainModel.connectDevice()
            SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Files
            waitForRendering(page)
            return page
        }

        function popups(item) {
            const found = []
            for (let i = 0; i < item.data.length; ++i) {
                if (item.data[i] && ("opened" in item.data[i]) && ("modal" in item.data[i]))
                    found.push(item.data[i])
            }
            return found
        }

        function dataWith(item, property) {
            for (let i = 0; i < item.data.length; ++i) {
                if (item.data[i] && (property in item.data[i]))
                    return item.data[i]
            }
            return null
        }

        function named(page, name) {
            return Find.item(page, o => o.objectName === name)
        }

        function folderDialog(button) {
            return dataWith(button, "selectedFolder")
        }

        function progressOf(button) {
            return popups(button).filter(p => "cancelText" in p)[0]
        }

        function overwriteOf(button) {
            return popups(button).filter(p => !("cancelText" in p))[0]
        }

        function answer(dialog, yes) {
            tryCompare(dialog, "opened", true)
            const buttons = Find.all(dialog.contentItem, o => o.text === (yes ? "Yes" : "No") && ("clicked" in o))
            mouseClick(buttons[0])
            tryCompare(dialog, "visible", false)
        }

        // Clicks Download and chooses the test's folder.
        function chooseFolder(button, folder) {
            mouseClick(button)
            const dialog = folderDialog(button)
            tryCompare(dialog, "visible", true)
            dialog.selectedFolder = folder
            dialog.accept()
        }

        function downloadCalls() {
            return jevano.calls.filter(c => /^logfile\.(file\.(idle|update)$|slots_\.|list\.files\.selectedItemSize|list\.downloadedFile)/.test(c))
        }

        // The dialog opens, reads are held back, the download starts, and
        // stopped() closes the dialog and resumes the reads in their order.
        function test_downloadOrder_data() {
            return [
                { tag: "plain name", name: "LOG0715", file: "LOG0715.jps" },
                { tag: "name with space, hash and percent", name: "L 07#1%", file: "L%2007%231%25.jps" },
                { tag: "leading dot", name: ".hidden", file: ".hidden.jps" }
            ]
        }
        function test_downloadOrder(data) {
            jevano.rows("logfile.list.files", [{ name: data.name, size: "1 kB", date: "" }])
            jevano.set("logfile.list.files.selectedName", data.name)
            jevano.set("logfile.file.requestData.files.values", ["a", "b"])
            jevano.fill("logfile.file.dynamicData", 2)
            const page = openPage()
            const button = named(page, "download")
            const progress = progressOf(button)
            jevano.clearCalls()
            chooseFolder(button, disk.folder)
            tryCompare(progress, "opened", true)
            compare(progress.title, data.name + " downloading...")
            const target = disk.folder.toString() + "/" + data.file
            compare(downloadCalls(), ["logfile.file.idle", "logfile.slots_.idle",
                                      "logfile.list.files.selectedItemSize",
                                      "logfile.list.downloadedFile.start(" + data.name + ",1024," + target + ")"])
            compare(MainModel.errors, [""], "the dialog cleared the status line")

            jevano.set("logfile.list.downloadedFile.count", 10)
            jevano.set("logfile.list.downloadedFile.step", 4)
            compare(progress.count, 10)
            compare(progress.current, 4)

            jevano.clearCalls()
            jevano.emitSignal("logfile.list.downloadedFile.stopped")
            tryCompare(progress, "visible", false)
            tryVerify(() => jevano.calls.indexOf("logfile.slots_.update") >= 0)
            compare(downloadCalls(), ["logfile.file.update", "logfile.slots_.update"])
            compare(jevano.violations, [])
        }

        // A cancelled download waits for stopped(); Cancel twice asks twice.
        function test_cancel() {
            const page = openPage()
            const button = named(page, "download")
            const progress = progressOf(button)
            chooseFolder(button, disk.folder)
            tryCompare(progress, "opened", true)
            const cancel = Find.item(progress.contentItem, o => o.text === "Cancel")
            jevano.clearCalls()
            mouseClick(cancel)
            mouseClick(cancel)
            compare(jevano.calls, ["logfile.list.downloadedFile.abort", "logfile.list.downloadedFile.abort"])
            compare(MainModel.errors.filter(e => e !== ""), ["Downloading interrupted by user", "Downloading interrupted by user"])
            verify(progress.visible)
            jevano.emitSignal("logfile.list.downloadedFile.stopped")
            tryCompare(progress, "visible", false)
        }

        // A name that could leave the chosen folder is refused before any
        // folder is asked for; an empty selection does nothing.
        function test_refusedNames_data() {
            return [
                { tag: "slash", name: "a/b", error: true },
                { tag: "backslash", name: "a\\b", error: true },
                { tag: "parent", name: "..", error: true },
                { tag: "dots inside", name: "x..y", error: true },
                { tag: "control character", name: "a\u0001b", error: true },
                { tag: "line feed", name: "a\nb", error: true },
                { tag: "empty", name: "", error: false }
            ]
        }
        function test_refusedNames(data) {
            jevano.rows("logfile.list.files", [{ name: data.name, size: "1 kB", date: "" }])
            jevano.set("logfile.list.files.selectedName", data.name)
            const page = openPage()
            const button = named(page, "download")
            jevano.clearCalls()
            mouseClick(button)
            wait(50)
            verify(!folderDialog(button).visible)
            verify(!progressOf(button).visible)
            compare(downloadCalls(), [])
            compare(MainModel.errors, data.error ? ["Download: not a valid file name"] : [])
        }

        // An existing file is replaced only after the user agreed.
        function test_overwrite() {
            const existing = disk.folder.toString() + "/LOG0715.jps"
            verify(disk.writeFile(existing, "old"))
            const page = openPage()
            const button = named(page, "download")
            const overwrite = overwriteOf(button)
            const progress = progressOf(button)
            jevano.clearCalls()
            chooseFolder(button, disk.folder)
            tryCompare(overwrite, "opened", true)
            compare(overwrite.text, "\"LOG0715.jps\" already exists. Do you want to replace it?")
            answer(overwrite, false)
            wait(50)
            verify(!progress.visible)
            compare(downloadCalls(), [])

            chooseFolder(button, disk.folder)
            tryCompare(overwrite, "opened", true)
            answer(overwrite, true)
            tryCompare(progress, "opened", true)
            compare(downloadCalls().pop(), "logfile.list.downloadedFile.start(LOG0715,1024," + existing + ")")
            jevano.emitSignal("logfile.list.downloadedFile.stopped")
            tryCompare(progress, "visible", false)

            // A file that appeared in the same folder since is found too.
            jevano.set("logfile.list.files.selectedName", "LOG0716")
            verify(disk.writeFile(disk.folder.toString() + "/LOG0716.jps", "new"))
            chooseFolder(button, disk.folder)
            tryCompare(overwrite, "opened", true)
            answer(overwrite, false)
        }

        // Without a device, Download does nothing; without a selection,
        // neither Delete nor Download does anything.
        function test_nothingToAct_data() {
            return [{ tag: "not connected", connected: false, selected: "LOG0715", deleteOpens: true },
                    { tag: "no file selected", connected: true, selected: "", deleteOpens: false }]
        }
        function test_nothingToAct(data) {
            jevano.set("logfile.list.files.selectedName", data.selected)
            const page = openPage()
            if (!data.connected)
                MainModel.disconnectDevice()
            const download = named(page, "download")
            const del = named(page, "delete")
            jevano.clearCalls()
            mouseClick(download)
            mouseClick(del)
            wait(50)
            verify(!folderDialog(download).visible)
            compare(popups(del)[0].visible, data.deleteOpens)
            if (data.deleteOpens)
                answer(popups(del)[0], false)
            compare(jevano.calls.filter(c => c.indexOf("removeFile") >= 0 || c.indexOf("downloadedFile") >= 0), [])
        }

        function test_delete() {
            const page = openPage()
            const del = named(page, "delete")
            const dialog = popups(del)[0]
            mouseClick(del)
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Delete file")
            compare(dialog.text, "Are you sure to delete LOG0715?")
            answer(dialog, true)
            compare(jevano.calls.filter(c => c.indexOf("removeFile") >= 0), ["logfile.list.removeFile.process(LOG0715)"])
            jevano.rows("logfile.list.files", [])
            jevano.clearCalls()
            mouseClick(del)
            wait(50)
            verify(!dialog.visible)
        }

        // A stopped() without an open dialog resumes the recording data only.
        function test_stoppedWithoutDialog() {
            openPage()
            jevano.clearCalls()
            jevano.emitSignal("logfile.list.downloadedFile.stopped")
            wait(20)
            compare(downloadCalls(), ["logfile.file.update"])
        }

        // The rows, the selection by a click and the sorting by the header.
        function test_rowsAndSorting() {
            const page = openPage()
            const list = Find.item(page, o => ("modelLogfile" in o) && ("selFontShift" in o))
            tryCompare(list, "count", 2)
            tryVerify(() => list.itemAtIndex(1) !== null)
            const total = Find.item(page, o => ("count" in o) && o.objectName === "" && ("children" in o) && o.children.length === 2 && o.children[0].text === "2")
            verify(total !== null)
            mouseClick(list.itemAtIndex(1))
            compare(jevano.calls.filter(c => c.indexOf("selectedName") >= 0), ["logfile.list.files.selectedName=LOG0716"])
            const cells = Find.all(page, o => ("index" in o) && ("ascending" in o) === false && ("text" in o) && o.model === jevano.root.logfile.list.files)
            compare(cells.map(c => c.text), ["Name", "Size", "Date"])
            jevano.clearCalls()
            mouseClick(cells[1])
            mouseClick(cells[2], cells[2].width / 2, cells[2].height / 2, Qt.RightButton)
            compare(jevano.calls.filter(c => c.indexOf("sortColumn") >= 0),
                    ["logfile.list.files.sortColumn(1)", "logfile.list.files.sortColumn(-1)"])
        }

        // On a phone, as the window tells, the name column takes less of the
        // width and a selected row's text grows less.
        function test_phoneColumns_data() {
            return [{ tag: "desktop", android: false, share: 0.40, shift: 2 },
                    { tag: "phone", android: true, share: 0.32, shift: 1 }]
        }
        function test_phoneColumns(data) {
            root.android = data.android
            const page = openPage()
            const panel = Find.item(page, o => ("widthName" in o) && ("android" in o) && !("selFontShift" in o))
            verify(panel.width > 0)
            fuzzyCompare(panel.widthName / panel.width, data.share, 1e-9)
            const list = Find.item(page, o => ("modelLogfile" in o) && ("selFontShift" in o))
            compare(list.selFontShift, data.shift)
        }

        // Turning AFRM mode off reads the list; either way the memory; a
        // download holds both back.
        function test_afrmMode_data() {
            return [{ tag: "no download", download: false }, { tag: "download running", download: true }]
        }
        function test_afrmMode(data) {
            openPage()
            MainModel.downloadMode = data.download
            jevano.clearCalls()
            jevano.set("logfile.file.afrmData.mode.value", true)
            jevano.set("logfile.file.afrmData.mode.value", false)
            const calls = jevano.calls.filter(c => c === "logfile.list.update" || c === "logfile.memory.update")
            compare(calls.filter(c => c === "logfile.list.update").length, data.download ? 0 : 1)
            compare(calls.filter(c => c === "logfile.memory.update").length, data.download ? 0 : 2)
        }

        // The record button writes the negation of the mode.
        function test_recordButton() {
            const page = openPage()
            const button = named(page, "record")
            compare(button.contentItem.text, "Start record")
            mouseClick(button)
            compare(jevano.calls.filter(c => c.indexOf("mode.value") >= 0), ["logfile.file.afrmData.mode.value=true"])
            compare(button.contentItem.text, "Stop record")
            compare(button.contentItem.color, Qt.color("red"))
            verify(button.contentItem.font.bold)
        }

        // The record timer counts from the start of recording and reads the
        // list every period; a download stops it at its next reading. Its
        // ticks are driven here one by one, as a second passing each.
        function test_recordTimer() {
            const page = openPage()
            const view = Find.having(page, "clock")
            const tick = Find.object(view, "tick")
            compare(tick.interval, 1000, "the clock counts seconds")
            compare(view.text, "")
            jevano.set("logfile.file.afrmData.period.value", "2")
            jevano.clearCalls()
            jevano.set("logfile.file.afrmData.mode.value", true)
            verify(tick.running)
            for (let i = 0; i < 6; ++i)
                tick.triggered()
            compare(jevano.callCount("logfile.list.update"), 3)
            compare(view.text, "00:00:06")
            jevano.set("logfile.file.afrmData.period.value", "0")
            for (let i = 0; i < 4; ++i)
                tick.triggered()
            compare(jevano.callCount("logfile.list.update"), 3, "a period of 0 reads nothing")
            compare(view.text, "00:00:10", "but the timer goes on")
            jevano.set("logfile.file.afrmData.period.value", "2")
            MainModel.downloadMode = true
            tick.triggered()
            verify(tick.running, "a download stops the timer at its next reading only")
            tick.triggered()
            verify(!tick.running)
            compare(view.text, "")
            compare(jevano.callCount("logfile.list.update"), 3)
            MainModel.downloadMode = false
            jevano.set("logfile.file.afrmData.mode.value", false)
            compare(view.text, "")
        }

        function test_clock() {
            const page = openPage()
            const timer = Find.having(page, "clock")
            compare(timer.clock(65), "00:01:05")
            compare(timer.clock(86399), "23:59:59")
            compare(timer.clock(86400), "00:00:00")
        }

        // Free against available memory, red at a fifth or less; a click
        // shows bytes.
        function test_memory_data() {
            return [
                { tag: "plenty", free: "1048576", available: "4194304", red: false, text: "1.00 MB / 4.00 MB" },
                { tag: "a fifth", free: "1000", available: "5000", red: true },
                { tag: "one byte more", free: "1001", available: "5000", red: false },
                { tag: "not a number", free: "x", available: "5000", red: true }
            ]
        }
        function test_memory(data) {
            jevano.set("logfile.memory.free.value", data.free)
            jevano.set("logfile.memory.available.value", data.available)
            const page = openPage()
            const amounts = named(page, "amounts")
            const memory = amounts.parent
            compare(memory.color, data.red ? Qt.color("red") : root.modelStyle.color.general.primary)
            if (data.text === undefined)
                return
            const whole = t => t.replace(/ /g, "\u00a0")
            compare(amounts.text, whole(Qt.locale().formattedDataSize(1048576, 2, 2)) + " / "
                                  + whole(Qt.locale().formattedDataSize(4194304, 2, 2)))
            mouseClick(amounts)
            compare(amounts.text, "1048576\u00a0bytes / 4194304\u00a0bytes")
            mouseClick(amounts)
            verify(amounts.text.indexOf("bytes") < 0)
        }

        // The amounts keep whole beside the label where it has room to wrap
        // into, and below it on the narrow panel of the least window or when
        // the amounts are in bytes; no word breaks, nothing overlaps, in
        // either language.
        function test_memoryFits_data() {
            return [
                { tag: "wide panel", width: 400, language: "en", stacked: false },
                { tag: "wide panel, Russian", width: 400, language: "ru", stacked: false },
                { tag: "default window", width: 276, language: "en", stacked: true },
                { tag: "default window, Russian", width: 276, language: "ru", stacked: true },
                { tag: "default window, bytes", width: 276, language: "en", bytes: true, stacked: true },
                { tag: "least window", width: 166, language: "en", stacked: true },
                { tag: "least window, Russian", width: 166, language: "ru", stacked: true },
                { tag: "least window, Russian bytes", width: 166, language: "ru", bytes: true, stacked: true }
            ]
        }
        function test_memoryFits(data) {
            if (data.language === "ru")
                verify(Translations.load("ru"))
            jevano.set("logfile.memory.free.value", data.free || "1048576")
            jevano.set("logfile.memory.available.value", data.available || "4194304")
            const component = Qt.createComponent("qrc:/main/Qml/Jevano/Logfiles/ControlPanel/Memory.qml")
            compare(component.status, Component.Ready, component.errorString())
            const memory = createTemporaryObject(component, root.contentItem, { model: jevano.root.logfile, width: data.width })
            const amounts = named(memory, "amounts")
            if (data.bytes)
                mouseClick(amounts)
            waitForRendering(memory)
            const label = memory.children[0]
            compare(memory.stacked, data.stacked)
            compare(Fit.faults(memory, []), [])
            verify(amounts.x + amounts.width <= data.width - 2 + 0.5, "the amounts end 2 before the edge")
            verify(label.x >= 2 && amounts.x >= 2)
            verify(memory.height >= (data.stacked ? amounts.y + amounts.height : Math.max(label.height, amounts.height)))
            if (!data.stacked)
                compare(amounts.lineCount, 1)
            // Where the amounts wrap, a number stays beside its unit.
            const parts = amounts.text.split(" / ")
            compare(parts.length, 2)
            for (const part of parts)
                verify(part.length > 0 && part.indexOf(" ") < 0, part)
        }

        // One card per slot; while recording the cards are disabled and the
        // rows of the available slots show the current file and read it.
        function test_slotCards() {
            jevano.set("logfile.file.requestData.files.values", ["a", "b"])
            jevano.fill("logfile.file.dynamicData", 2)
            jevano.set("logfile.file.dynamicData[0].defaultData.recordAvailable.value", true)
            jevano.set("logfile.file.dynamicData[0].statusData.currentName.value", "A0715.jps")
            jevano.set("logfile.file.dynamicData[0].statusData.currentSize.value", 1536)
            jevano.set("logfile.file.dynamicData[1].statusData.currentSize.value", 0)
            const page = openPage()
            const cards = Find.all(page, o => ("topMargin" in o) && ("file" in o) && ("index" in o))
            compare(cards.length, 2)
            const titles = Find.all(page, o => o.text !== undefined && String(o.text).indexOf("Slot ") === 0)
            compare(titles.map(t => t.text), ["Slot A", "Slot B"])
            const processes = Find.all(page, o => ("setAction" in o))
            verify(processes.every(p => !p.visible))
            jevano.clearCalls()
            jevano.set("logfile.file.afrmData.mode.value", true)
            verify(processes[0].visible)
            verify(!processes[1].visible)
            verify(!cards[0].parent.enabled)
            compare(jevano.calls.filter(c => c.indexOf("statusData") >= 0), ["logfile.file.dynamicData[0].statusData.update"])
            const size = Find.item(processes[0], o => ("curFileSize" in o))
            compare(size.text, Qt.locale().formattedDataSize(1536, 2, 2))
            compare(size.formatSize(0), "")
            compare(size.formatSize("x"), "")

            // The end of a download repeats what each row's visibility says.
            jevano.clearCalls()
            jevano.emitSignal("logfile.list.downloadedFile.stopped")
            compare(jevano.calls.filter(c => c.indexOf("statusData") >= 0).sort(),
                    ["logfile.file.dynamicData[0].statusData.update", "logfile.file.dynamicData[1].statusData.idle"])

            // A switch click writes the new state; leaving the page idles.
            jevano.set("logfile.file.afrmData.mode.value", false)
            const available = Find.all(page, o => o.objectName === "available")
            jevano.clearCalls()
            mouseClick(available[1])
            compare(jevano.calls.filter(c => c.indexOf("recordAvailable") >= 0),
                    ["logfile.file.dynamicData[1].defaultData.recordAvailable.value=true"])
            // The receiver refuses: the switch shows what it holds.
            jevano.set("logfile.file.dynamicData[1].defaultData.recordAvailable.value", false)
            verify(!available[1].checked)
            jevano.set("logfile.file.dynamicData[1].defaultData.recordAvailable.value", true)
            verify(available[1].checked)
            jevano.set("logfile.file.afrmData.mode.value", true)
            jevano.clearCalls()
            SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            compare(jevano.calls.filter(c => c.indexOf("statusData") >= 0).sort(),
                    ["logfile.file.dynamicData[0].statusData.idle", "logfile.file.dynamicData[1].statusData.idle"])
        }

        // A committed edit of a card writes the text; an equal one nothing.
        function test_cardEdits() {
            jevano.set("logfile.file.requestData.files.values", ["a"])
            jevano.fill("logfile.file.dynamicData", 1)
            jevano.set("logfile.file.dynamicData[0].defaultData.prefix.value", "LOG")
            const page = openPage()
            const prefix = named(page, "prefix")
            const field = Find.having(prefix, "value")
            jevano.clearCalls()
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_Return)
            compare(jevano.calls, ["logfile.file.dynamicData[0].defaultData.prefix.value=b"])
        }

        function test_noSlots() {
            jevano.set("logfile.file.requestData.files.values", [])
            const page = openPage()
            compare(Find.all(page, o => ("setAction" in o)).length, 0)
            compare(jevano.violations, [])
        }

        // Current records: an active record's switch closes it and reads the
        // list; while recording the table is faded and has no switches.
        function test_currentRecords() {
            jevano.rows("logfile.slots_", [{ slot: "A", file: "A0715.jps", size: "1 kB", active: true },
                                           { slot: "B", file: "B0715.jps", size: "2 kB", active: true },
                                           { slot: "C", file: "", size: "", active: false }])
            const page = openPage()
            const table = Find.item(page, o => ("widthSlot" in o))
            tryCompare(table, "count", 3)
            const switches = [0, 1, 2].map(i => Find.item(table.itemAtIndex(i), o => o.objectName === "turnOff"))
            compare(switches.map(s => s.visible), [true, true, false])
            jevano.clearCalls()
            mouseClick(switches[1])
            compare(jevano.calls, ["logfile.slots_.turnOff(1)", "logfile.list.update"])
            verify(!switches[1].checked, "the click flips the switch at once")
            jevano.rows("logfile.slots_", [{ slot: "A", file: "A0715.jps", size: "1 kB", active: true },
                                           { slot: "B", file: "B0715.jps", size: "2 kB", active: true },
                                           { slot: "C", file: "", size: "", active: true }])
            tryVerify(() => Find.item(table.itemAtIndex(2), o => o.objectName === "turnOff").visible)
            jevano.set("logfile.file.afrmData.mode.value", true)
            compare(table.opacity, 0.4)
            verify([0, 1, 2].every(i => !Find.item(table.itemAtIndex(i), o => o.objectName === "turnOff").visible))
        }

        // The page's three paging components.
        function test_paging() {
            openPage()
            compare(jevano.calls.filter(c => /(^logfile|afrmData|file)\.(update|idle)$/.test(c)).sort(),
                    ["logfile.file.afrmData.update", "logfile.file.update", "logfile.update"])
            jevano.clearCalls()
            MainModel.disconnectDevice()
            compare(jevano.calls.filter(c => /(^logfile|afrmData|file)\.(update|idle)$/.test(c)).sort(),
                    ["logfile.file.afrmData.idle", "logfile.file.idle", "logfile.idle"])
        }

        // Three columns: the list takes what the two others leave.
        function test_desktopLayout() {
            const page = openPage()
            page.width = 1002
            const w = page.width
            compare(named(page, "listPanel").width, w - 2 * (w / 3.7 + 4))
            compare(named(page, "controlPanel").width, w / 3.7)
            compare(named(page, "afrm").width, w / 3.7)
            compare(named(page, "afrm").height, page.height / 2)
            const rows = Find.all(named(page, "afrm"), o => ("param" in o))
            compare(rows.length, 3)
        }

        function test_portraitStoredTab_data() {
            return [
                { tag: "files", stored: 0, shown: 0 },
                { tag: "current records", stored: 3, shown: 3 },
                { tag: "beyond the tabs", stored: 4, shown: 0 },
                { tag: "far beyond", stored: 9, shown: 0 },
                { tag: "negative", stored: -1, shown: 0 },
            ]
        }

        // A stored tab outside the four opens the first one.
        function test_portraitStoredTab(data) {
            SettingsModel.pages.logfiles = data.stored
            const page = createTemporaryObject(portraitComponent, root.contentItem)
            SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Files
            waitForRendering(page)
            const swipe = Find.item(page, o => ("restored" in o))
            compare(swipe.count, 4)
            compare(swipe.currentIndex, data.shown)
            const bar = Find.item(page, o => ("currentIndex" in o) && o !== swipe && ("model" in o))
            compare(bar.currentIndex, data.shown)
            compare(jevano.violations, [])
        }

        // The portrait page opens at the stored tab and stores a new one.
        function test_portrait() {
            SettingsModel.pages.logfiles = 2
            const page = createTemporaryObject(portraitComponent, root.contentItem)
            SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Files
            waitForRendering(page)
            const tabs = Find.all(page, o => ("checkable" in o) && ("title" in o))
            compare(tabs.map(t => t.title), ["Files", "Slots", "AFRM", "Current Records"])
            const swipe = Find.item(page, o => ("restored" in o))
            compare(swipe.currentIndex, 2)
            mouseClick(tabs[0])
            tryCompare(swipe, "currentIndex", 0)
            compare(SettingsModel.pages.logfiles, 0)
            compare(jevano.violations, [])
        }

        function test_russian() {
            Translations.load("ru")
            jevano.set("logfile.file.requestData.files.values", ["a"])
            jevano.fill("logfile.file.dynamicData", 1)
            const page = openPage()
            const texts = Find.all(page, o => o.text !== undefined && typeof o.text === "string").map(o => o.text)
            for (const text of ["Имя", "Размер", "Дата", "Количество файлов: ", "Свободная память",
                                "Начать запись", "Слот A", "Слот", "Файл"])
                verify(texts.indexOf(text) >= 0, text)
            const titles = Find.all(page, o => ("name" in o) && ("source" in o)).map(o => o.name)
            compare(titles, ["AFRM", "Текущие записи"])
            const portrait = createTemporaryObject(portraitComponent, root.contentItem)
            const tabs = Find.all(portrait, o => ("checkable" in o) && ("title" in o))
            compare(tabs.map(t => t.title), ["Файлы", "Слоты", "AFRM", "Текущие записи"])
        }
    }
}
