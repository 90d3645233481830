import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import Kit
import "content/Find.js" as Find
import "content/FilesReceiver.js" as Wire
import "content/Settle.js" as Settle
import "content/Fit.js" as Fit
import "content/Shrink.js" as Shrink

// The "Current" and "Record Parameters" panels of the Files page over the
// program's own models and a scripted receiver: what they show of the
// receiver's answers and what each user action puts on the wire.
Harness {
    id: root

    ReceiverPeer { id: receiver }

    TestCase {
        id: test
        name: "FilesPanels"
        when: windowShown

        readonly property string stopLine: "$FStop$$SET,PORT,FILE,MSG,MSM_NME,0\r\n"
        readonly property string closeLine: "$FClose$SET,INTMEM,FILE,CLOSE\r\n"
        // The window's width as a test found it.
        property real widthBefore: 0
        property real heightBefore: 0

        function init() {
            widthBefore = root.width
            heightBefore = root.height
            root.reset()
            receiver.reset()
            root.communicationModel.razeroModel = receiver.razeroModel
            root.communicationModel.connectionModel = receiver.connectionModel
            root.settingsModel.family = "razero"
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Files
        }

        function cleanup() {
            receiver.attach(null)
            Translations.unload()
            receiver.disconnectDevice()
            root.width = widthBefore
            root.height = heightBefore
        }

        // The landscape page on a connected receiver that answers so.
        function showPage(current, session) {
            Wire.script(receiver, current, session, Wire.files(["B10,2048,2024-05-01 10:00:00"]))
            const component = Qt.createComponent("qrc:/main/Qml/Razero/Files.qml")
            compare(component.status, Component.Ready, component.errorString())
            const page = createTemporaryObject(component, root.contentItem)
            verify(page !== null)
            verify(receiver.connectDevice())
            root.mainModel.connectDevice()
            return page
        }

        // A panel loaded on its own with its model.
        function load(name, model) {
            const component = Qt.createComponent("qrc:/main/Qml/Razero/Files/" + name + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            const panel = createTemporaryObject(component, root.contentItem, { model: model })
            verify(panel !== null)
            panel.width = 300
            panel.height = 400
            return panel
        }

        function currentPanel(page) {
            return Find.item(page, o => o instanceof StackView && ("writing" in o.currentItem))
        }

        function sessionPanel(page) {
            return Find.item(page, o => o instanceof StackView && o.currentItem && ("lastChild" in o.currentItem)
                                        && !("writing" in o.currentItem))
        }

        function rowTexts(list) {
            const row = list.itemAtIndex(0)
            return [row.children[0].text, row.children[1].text, row.children[2].text]
        }

        function bottomOf(item) {
            return item.y + item.height
        }

        // What went out besides the page's read of the file being written,
        // which comes round every 2 s and may fall inside any action on a
        // slow machine.
        function acted() {
            return receiver.sent.filter(l => l !== Wire.currentRequest)
        }

        // Clicks `item` once it stands still where the click reaches it.
        function click(item) {
            verify(item !== null, "an item to click")
            verify(Settle.clickable(test, item), "still where a click reaches it: " + item)
            mouseClick(item)
        }

        // The same, with the lines sent cleared just before the click: what
        // was sent then starts with what the click put on the wire.
        function clickAfresh(item) {
            verify(Settle.clickable(test, item), "still where a click reaches it: " + item)
            receiver.clearSent()
            mouseClick(item)
        }

        function choose(stack, cell, index) {
            click(cell)
            tryCompare(stack, "busy", false)
            compare(stack.depth, 2)
            // Group/Page > Page > Loader > Enum/List > ListView
            const list = stack.currentItem.contentItem.children[0].children[1].item.children[0]
            const titles = []
            for (let i = 0; i < list.count; ++i)
                titles.push(list.itemAtIndex(i).children[0].text)
            click(list.itemAtIndex(index))
            tryCompare(stack, "busy", false)
            compare(stack.depth, 1)
            return titles
        }

        // A file being written: its name, creation time (UTC) and size, the
        // switch and Close; the panel ends at the bottom of Close.
        function test_fileBeingWritten() {
            const page = showPage("0,A0001,86400,1,2048", "STOP,30,LOG,INDEX")
            const control = currentPanel(page).currentItem
            tryCompare(control, "writing", true)
            const list = Find.having(control, "widthCell")
            verify(list.visible)
            compare(list.height, 2 * 42)
            const header = list.headerItem
            compare([header.children[0].text, header.children[1].text, header.children[2].text],
                    ["Name", "Created (UTC)", "Size"])
            tryCompare(list.itemAtIndex(0).children[0], "text", "A0001")
            compare(rowTexts(list)[1], "02.01.1970 00:00:00")
            verify(rowTexts(list)[2].indexOf("2") === 0, rowTexts(list)[2])
            const close = control.lastChild
            compare(close.text, "Close")
            compare(control.contentHeight, bottomOf(close))
            verify(!control.contentItem.children[0].visible && !control.contentItem.children[2].visible)
        }

        // No file: the model's "No Data" in red bold 14 pt, the stored
        // period and Start centred below, 8 px apart.
        function test_nothingWritten() {
            const page = showPage("", "STOP,30,LOG,INDEX")
            const control = currentPanel(page).currentItem
            const noData = control.contentItem.children[0]
            tryCompare(noData, "text", "No Data")
            verify(noData.visible)
            compare(noData.color, Qt.color("red"))
            verify(noData.font.bold)
            compare(noData.font.pointSize, 14)
            compare(noData.height, 60)
            const period = control.contentItem.children[1]
            const start = control.contentItem.children[2]
            compare(period.y, bottomOf(noData) + 8)
            compare(start.y, bottomOf(period) + 8)
            compare(start.x + start.width / 2, control.width / 2)
            compare(start.text, "Start")
            compare(control.lastChild, start)
            compare(control.contentHeight, bottomOf(start))
            // The stored period, one second at first.
            compare(period.children[1].value, "1")
        }

        // Close puts the stop (with the switch on), close and list requests
        // on the wire in this order, then polls again; the start view shows
        // at once.
        function test_closeFile_data() {
            return [ { tag: "switch on", on: true }, { tag: "switch off", on: false } ]
        }

        function test_closeFile(data) {
            const page = showPage("0,A0001,86400,1,2048", "STOP,30,LOG,INDEX")
            const control = currentPanel(page).currentItem
            tryCompare(control, "writing", true)
            const row = Find.having(control, "paramValueChanged")
            const toggle = row.children[1]
            verify(toggle.checked, "the stored flag is on at first")
            if (!data.on) {
                click(toggle)
                verify(!toggle.checked)
            }
            compare(receiver.razeroModel.files.current.closeMessages, data.on)
            clickAfresh(control.lastChild)
            compare(control.writing, false)
            verify(control.contentItem.children[2].visible, "Start shows at once")
            const expected = (data.on ? [stopLine] : []).concat([closeLine, Wire.listRequest, Wire.currentRequest])
            compare(receiver.sent.slice(0, expected.length), expected)
            compare(acted(), expected.slice(0, -1))
        }

        // Start sends the default message set at the chosen period, which
        // is kept.
        function test_startWithChosenPeriod() {
            const page = showPage("", "STOP,30,LOG,INDEX")
            const stack = currentPanel(page)
            const control = stack.currentItem
            tryCompare(control.contentItem.children[0], "text", "No Data")
            const titles = choose(stack, control.contentItem.children[1].children[1], 6)
            compare(titles, ["0.1", "0.2", "0.5", "1", "2", "3", "5", "7", "10", "15", "20", "30", "60"])
            compare(receiver.razeroModel.files.current.startPeriod.index, 6)
            compare(control.contentItem.children[1].children[1].value, "5")
            clickAfresh(control.contentItem.children[2])
            compare(acted(), ["$FStart$$SET,PORT,FILE,MSG,MSM_NME,5\r\n"])
        }

        // The four recording settings as the receiver reports them; a
        // choice sends all four at once and reads them back.
        function test_sessionRows() {
            const page = showPage("", "STOP,30,LOG,INDEX")
            const stack = sessionPanel(page)
            const control = stack.currentItem
            const rows = control.children
            compare(rows.length, 4)
            tryCompare(rows[1].param, "value", "30")
            compare(rows[0].children[0].text, "Storage overflow action")
            compare(rows[0].children[1].value, "Stop record file")
            compare(rows[1].children[0].text, "File duration, min")
            compare(rows[2].param.value, "LOG")
            compare(rows[3].children[1].value, "Ordinal number")
            for (let i = 0; i < 4; ++i)
                compare(rows[i].y, 42 * i)
            compare(control.height, 168)

            receiver.clearSent()
            const titles = choose(stack, rows[3].children[1], 1)
            compare(titles, ["Ordinal number", "Time"])
            compare(acted(), ["$SET,INTMEM,SESSION,STOP,30,LOG,TIME\r\n", Wire.sessionRequest])
            // Choosing the current value only closes the page.
            receiver.clearSent()
            choose(stack, rows[0].children[1], 0)
            compare(acted(), [])
        }

        // Durations beyond the limits are reported while typed; a commit
        // sends the change and clears the status line.
        function test_durationLimits() {
            const page = showPage("", "STOP,30,LOG,INDEX")
            const row = sessionPanel(page).currentItem.children[1]
            tryCompare(row.param, "value", "30")
            row.checkValid("2000")
            compare(root.mainModel.lastError, "File duration must be no greater than 1440")
            row.checkValid("200")
            compare(root.mainModel.lastError, "File duration must be no greater than 1440")
            row.checkValid("-5")
            compare(root.mainModel.lastError, "File duration must be no less than 0")
            receiver.clearSent()
            const field = Find.having(row, "changeValue")
            field.text = "200"
            field.changeValue()
            compare(root.mainModel.lastError, "")
            compare(receiver.sent, ["$SET,INTMEM,SESSION,STOP,200,LOG,INDEX\r\n", Wire.sessionRequest])
        }

        // A duration committed before the receiver's recording settings
        // were read is not sent, and the status line keeps saying why.
        function test_durationBeforeTheRead_data() {
            return [{ tag: "English", language: "en",
                      text: "The record parameters are not read from the receiver yet; nothing is sent" },
                    { tag: "Russian", language: "ru",
                      text: "Параметры записи еще не прочитаны из приемника; ничего не отправлено" }]
        }

        function test_durationBeforeTheRead(data) {
            if (data.language !== "en")
                Translations.load(data.language)
            receiver.attach(root.mainModel)
            const page = showPage("", null)
            tryVerify(() => receiver.sent.includes(Wire.sessionRequest))
            const row = sessionPanel(page).currentItem.children[1]
            const field = Find.having(row, "changeValue")
            field.text = "45"
            field.changeValue()
            compare(root.mainModel.lastError, data.text)
            verify(!receiver.sent.some(l => l.startsWith("$SET")), receiver.sent.join(""))
            // Typed again in range, the text still stands.
            row.checkValid("50")
            compare(root.mainModel.lastError, data.text)
        }

        // A prefix the command line cannot hold is refused with an error
        // and nothing is sent.
        function test_prefixRefused_data() {
            return [ { tag: "comma", text: "A,B" }, { tag: "dollar", text: "A$B" }, { tag: "star", text: "A*B" } ]
        }

        function test_prefixRefused(data) {
            const page = showPage("", "STOP,30,LOG,INDEX")
            const row = sessionPanel(page).currentItem.children[2]
            tryCompare(row.param, "value", "LOG")
            receiver.clearSent()
            const field = Find.having(row, "changeValue")
            field.text = data.text
            field.changeValue()
            compare(receiver.sent, [])
            compare(receiver.errors.length, 1)
        }

        // A frame without an id, as the receiver answers a session write.
        function untagged(body) {
            let sum = 0
            for (let i = 0; i < body.length; ++i)
                sum ^= body.charCodeAt(i)
            return "$" + body + "*" + ("0" + sum.toString(16).toUpperCase()).slice(-2) + "\r\n"
        }

        // The receiver refuses the change and its settings read back are
        // the old ones (or the program refuses a prefix the command line
        // cannot hold): the field shows the receiver's value again, and
        // leaving it, clicking into it again or leaving the page writes
        // nothing more.
        function test_refusedChangeIsNotWrittenAgain_data() {
            return [
                { tag: "prefix", row: 2, typed: "ABC", shown: "LOG", errors: 0,
                  sent: ["$SET,INTMEM,SESSION,STOP,30,ABC,INDEX\r\n", Wire.sessionRequest] },
                { tag: "duration", row: 1, typed: "45", shown: "30", errors: 0,
                  sent: ["$SET,INTMEM,SESSION,STOP,45,LOG,INDEX\r\n", Wire.sessionRequest] },
                { tag: "prefix the command line cannot hold", row: 2, typed: "A,B", shown: "LOG", errors: 1,
                  sent: [] },
            ]
        }

        function test_refusedChangeIsNotWrittenAgain(data) {
            receiver.answer("$SET,INTMEM,SESSION,", untagged("ANS,CMD,FAILED"))
            const page = showPage("", "STOP,30,LOG,INDEX")
            const rows = sessionPanel(page).currentItem.children
            tryCompare(rows[2].param, "value", "LOG")
            const field = Find.having(rows[data.row], "changeValue")
            const other = Find.having(rows[data.row === 1 ? 2 : 1], "changeValue")
            click(field)
            verify(field.activeFocus)
            field.selectAll()
            receiver.clearSent()
            for (const c of data.typed)
                keyClick(c)
            keyClick(Qt.Key_Return)
            compare(acted(), data.sent)
            compare(receiver.errors.length, data.errors)
            tryCompare(field, "text", data.shown)

            click(other)
            click(field)
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Files
            click(other)
            compare(receiver.sent.filter(l => l.startsWith("$SET")), data.sent.slice(0, 1))
            compare(receiver.errors.length, data.errors)
            compare(field.text, data.shown)
        }

        // The panels loaded on their own show nothing before an answer and
        // send nothing.
        function test_panelsOnTheirOwn() {
            const files = receiver.razeroModel.files
            const current = load("Current", files.current)
            const session = load("Session", files.session)
            compare(current.currentItem.contentItem.children[0].text, "")
            verify(current.currentItem.contentItem.children[2].visible)
            compare(session.currentItem.children[0].children[1].value, "")
            compare(session.currentItem.children[1].param.value, "")
            compare(receiver.sent, [])
        }

        // The creation time of the file being written wraps at the space
        // between date and time, never inside a number, down to the
        // narrowest column the smallest window gives it, in both languages.
        function test_createdStaysWhole_data() {
            return [{ tag: "default window", width: 1024, language: "en" },
                    { tag: "smallest window", width: 640, language: "en" },
                    { tag: "smallest window, Russian", width: 640, language: "ru" }]
        }

        function test_createdStaysWhole(data) {
            if (data.language !== "en")
                Translations.load(data.language)
            root.width = data.width
            const page = showPage("0,LOG_20240501_100000_INDEX_BASE_NORTH,1714557600,1,104857600", "STOP,30,LOG,INDEX")
            const control = currentPanel(page).currentItem
            tryCompare(control, "writing", true)
            const list = Find.having(control, "widthCell")
            tryCompare(list.itemAtIndex(0).children[1], "text", "01.05.2024 10:00:00")
            const created = list.itemAtIndex(0).children[1]
            wait(50)
            verify(!created.truncated)
            verify(created.lineCount <= 2, created.lineCount)
            const measure = createTemporaryQmlObject("import QtQuick; TextMetrics {}", created)
            measure.font = created.font
            for (const word of ["01.05.2024", "10:00:00"]) {
                measure.text = word
                verify(measure.advanceWidth <= created.width + 0.5,
                       word + " is " + measure.advanceWidth + " px in a column of " + created.width)
            }
            Translations.unload()
        }

        // The file being written on the least window: where its rows are
        // taller than the panel (the least window, where the file's name
        // has a line of its own), they scroll, and Close comes whole into
        // the panel; where they fit, nothing scrolls.
        function test_closeWithinReach_data() {
            return [{ tag: "default window", width: 1024, height: 768 - 120, language: "ru", scrolls: false },
                    { tag: "least window", width: 640, height: 480 - 120, language: "en", scrolls: true },
                    { tag: "least window, Russian", width: 640, height: 480 - 120, language: "ru", scrolls: true }]
        }

        function test_closeWithinReach(data) {
            if (data.language !== "en")
                Translations.load(data.language)
            root.width = data.width
            root.height = data.height
            const page = showPage("0,A0001,86400,1,2048", "STOP,30,LOG,INDEX")
            const stack = currentPanel(page)
            const control = stack.currentItem
            tryCompare(control, "writing", true)
            const close = control.lastChild
            waitForItemPolished(control)
            compare(control.contentHeight, bottomOf(close))
            compare(control.contentHeight > control.height, data.scrolls)
            control.contentY = Math.max(0, control.contentHeight - control.height)
            const bottom = close.mapToItem(stack, 0, close.height).y
            verify(bottom <= stack.height + 0.5, "Close ends at " + bottom + " in a panel " + stack.height + " high")
            verify(close.mapToItem(stack, 0, 0).y >= 0)
            Translations.unload()
        }

        // The window made smaller from the default, as a user drags it, and
        // back: each recording setting decides again whether its name
        // stands beside its choice or above it, and never draws one over the
        // other; the name of the file being written shows whole beside its
        // creation time and size; nothing of either panel is cut.
        function test_shrunkWindow_data() {
            return [{ tag: "least window", language: "en", width: 640, height: 480 - 120 },
                    { tag: "least window, Russian", language: "ru", width: 640, height: 480 - 120 },
                    { tag: "800 x 600, Russian", language: "ru", width: 800, height: 600 - 120 },
                    { tag: "least window, a name with its extension", language: "en", width: 640, height: 480 - 120,
                      name: "SURVEY_A0514.TXT" }]
        }

        function test_shrunkWindow(data) {
            const name = data.name || "LOG2316_0845"
            if (data.language !== "en")
                Translations.load(data.language)
            root.width = 1024
            root.height = 768 - 120
            const page = showPage("0," + name + ",1714557600,1,104857600", "STOP,30,LOG,TIME")
            const current = currentPanel(page).currentItem
            tryCompare(current, "writing", true)
            const list = Find.having(current, "widthCell")
            tryCompare(list.itemAtIndex(0).children[0], "text", name)
            const session = sessionPanel(page).currentItem
            const rows = session.children
            tryCompare(rows[3].children[1], "value", data.language === "en" ? "Time" : "Время")
            // Smaller, then back to the default.
            for (const size of [[1024, 768 - 120], [data.width, data.height], [1024, 768 - 120]]) {
                root.width = size[0]
                root.height = size[1]
                const at = size[0] + " x " + size[1] + ": "
                verify(Settle.steady(test, rows[3]), at + "laid out")
                Shrink.shot(test, page, "files " + data.tag + " " + size[0])
                compare(Shrink.faults(current, Fit), "", at + "the file being written")
                compare(Shrink.faults(session, Fit), "", at + "the recording settings")
                for (const row of [rows[0], rows[3]]) {
                    const value = Find.item(row.children[1], o => ("truncated" in o))
                    verify(!Shrink.overlap(row.children[0], value, row, Fit),
                           at + row.children[0].text + " drawn over " + value.text)
                }
                for (let i = 0; i + 1 < rows.length; ++i)
                    verify(rows[i].y + rows[i].height <= rows[i + 1].y + 0.5, at + "row " + i + " over the next")
                const cell = list.itemAtIndex(0).children[0]
                verify(!cell.truncated && cell.contentWidth <= cell.width + 0.5,
                       at + cell.text + " is " + cell.contentWidth + " px in " + cell.width)
            }
            Translations.unload()
        }

        function test_russian() {
            Translations.load("ru")
            const page = showPage("0,A0001,86400,1,2048", "STOP,30,LOG,INDEX")
            const control = currentPanel(page).currentItem
            compare(control.contentItem.children[1].name, "Период набора сообщений по умолчанию, с")
            compare(control.contentItem.children[2].text, "Старт")
            tryCompare(control, "writing", true)
            const list = Find.having(control, "widthCell")
            const header = list.headerItem
            compare([header.children[0].text, header.children[1].text, header.children[2].text],
                    ["Имя", "Создан (UTC)", "Размер"])
            compare(control.contentItem.children[4].param.name, "Остановить набор сообщений по умолчанию при закрытии файла")
            compare(control.lastChild.text, "Закрыть")
            const row = sessionPanel(page).currentItem.children[1]
            row.checkValid("2000")
            compare(root.mainModel.lastError, "Длительность файла должна быть не больше 1440")
            row.checkValid("-1")
            compare(root.mainModel.lastError, "Длительность файла должна быть не меньше 0")
        }
    }
}
