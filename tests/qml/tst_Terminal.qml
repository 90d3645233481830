import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import settings.Model
import main.Model
import communication.Model
import Kit
import "qrc:/main/Qml" as Qml
import "qrc:/main/Qml/Terminal" as T
import "qrc:/main/Qml/Terminal/Toolbar" as TToolbar

// The terminal page over the program's real models (settings, main model
// with the live connection, device models, logging), talking to a scripted
// receiver or modem on 127.0.0.1: the bytes each user action puts on the
// wire and what the output area shows of what the device sends.
Harness {
    id: root

    ReceiverPeer { id: receiverPeer; link: "program" }
    ModemPeer { id: modemPeer; link: "program" }
    // The peer of the device family the test opened.
    property QtObject peer: receiverPeer

    Component {
        id: terminalComponent
        Qml.Terminal { page: Enums.LastActivePage.Terminal }
    }

    SignalSpy {
        id: rawSpy
        signalName: "responsedRawData"
    }

    SignalSpy {
        id: errorSpy
        signalName: "error"
    }

    TestCase {
        id: test
        name: "Terminal"
        when: windowShown

        property var page: null

        // The stand-ins come back only here: the page of the test before is
        // gone by now.
        function init() {
            root.settingsModel = SettingsModel
            root.mainModel = MainModel
            root.communicationModel = CommunicationModel
            root.reset()
            receiverPeer.removeScripts()
            modemPeer.removeScripts()
            page = null
        }

        // A device of the family connected and the terminal page shown.
        function open(family, bufferSize) {
            root.peer = family === "razeroModem" ? modemPeer : receiverPeer
            verify(peer.start(bufferSize === undefined ? 100000 : bufferSize))
            root.settingsModel = peer.settingsModel
            root.mainModel = peer.mainModel
            root.communicationModel = peer.communicationModel
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            rawSpy.target = root.mainModel
            rawSpy.clear()
            errorSpy.target = root.mainModel
            errorSpy.clear()
            page = createTemporaryObject(terminalComponent, root.contentItem)
            verify(page)
            waitForRendering(page)
            return page
        }

        function find(item, test_) {
            if (test_(item))
                return item
            const kids = item.children
            for (let i = 0; i < kids.length; ++i) {
                const found = find(kids[i], test_)
                if (found)
                    return found
            }
            return null
        }

        function field() { return find(page, (i) => i.nextCmd !== undefined) }
        function output() { return find(page, (i) => i.bufferSize !== undefined && i.insert !== undefined) }
        function stack() { return find(page, (i) => i.depth !== undefined && i.initialItem !== undefined) }
        function button(src) { return find(page, (i) => i.srcUp !== undefined && String(i.srcUp).indexOf(src) >= 0) }
        function byText(item, text) { return find(item, (i) => i.text === text && i.visible) }

        function type(text) {
            const f = field()
            f.forceActiveFocus()
            f.selectAll()
            keyClick(Qt.Key_Delete)
            for (let i = 0; i < text.length; ++i)
                keySequence(text[i] === "," ? "," : text[i])
        }

        function sendTyped(text) {
            const f = field()
            f.forceActiveFocus()
            f.text = text
            keyClick(Qt.Key_Return)
        }

        // Upper case applies to the Razero receiver only, to what is sent and
        // recorded, never to the field; the receiver's line always ends with
        // CR LF.
        function test_command_data() {
            return [
                { tag: "upper case on", upper: true, sent: "GET,VER\r\n", recorded: "GET,VER" },
                { tag: "upper case off", upper: false, sent: "get,ver\r\n", recorded: "get,ver" },
            ]
        }

        function test_command(data) {
            open("razero")
            root.settingsModel.terminal.endLine.index = 0 // "None": the receiver ignores it
            root.settingsModel.terminal.config.commandToUpperCase = data.upper
            sendTyped("get,ver")
            verify(peer.waitReceived(data.sent))
            compare(peer.received(), data.sent)
            compare(root.settingsModel.terminal.recent.razero.values[0], data.recorded)
            compare(field().text, "get,ver")
            // Enter again sends the same command again; the Send button too.
            keyClick(Qt.Key_Enter)
            mouseClick(byText(page, "Send"))
            verify(peer.waitReceived(data.sent + data.sent + data.sent))
        }

        // A typed line goes to the receiver on the hub, as every line the
        // program sends it: the hub's turns hold a typed "$" request out
        // until the receiver answers it, so that the answer is taken for
        // the request's and not for a stream. Once on the hub, once at the
        // receiver.
        function test_typedRequestTakesItsTurn() {
            open("razero")
            peer.answerSentence("$GET,MSG,GGA\r\n", "GPGGA,120000.00,5545.0000,N,03737.0000,E,1,08,1.0,150.0,M,14.0,M,,")
            compare(peer.requestsAtDevice(), 0)
            sendTyped("$GET,MSG,GGA")
            compare(peer.sentCount("$GET,MSG,GGA\r\n"), 1)
            compare(peer.requestsAtDevice(), 1)
            verify(peer.waitReceived("$GET,MSG,GGA\r\n"))
            tryVerify(() => peer.requestsAtDevice() === 0, 10000, "the answer ends the request")
            compare(peer.count("$GET,MSG,GGA"), 1)
        }

        // The modem's line ends commands with the chosen line end.
        function test_endLine_data() {
            return [
                { tag: "None", sign: "None", custom: "", end: "" },
                { tag: "CR", sign: "CR", custom: "", end: "0d" },
                { tag: "LF", sign: "LF", custom: "", end: "0a" },
                { tag: "CR+LF", sign: "CR+LF", custom: "", end: "0d0a" },
                { tag: "custom", sign: "Custom", custom: "#;", end: "233b" },
            ]
        }

        function test_endLine(data) {
            open("razeroModem")
            const endLine = root.settingsModel.terminal.endLine
            endLine.customSign = data.custom
            endLine.index = endLine.values.indexOf(data.sign)
            compare(endLine.isCustomSign, data.sign === "Custom")
            sendTyped("AT+X")
            verify(peer.waitReceived("AT+X"))
            wait(100)
            compare(peer.receivedHex(), "41542b58" + data.end)
        }

        // "+++" puts the modem into command mode: exactly three bytes, no
        // line end, and nothing more once the modem has confirmed.
        function test_commandMode() {
            open("razeroModem")
            sendTyped("keep")
            verify(peer.waitReceived("keep\r\n"))
            peer.mark()
            mouseClick(byText(page, "+++"))
            verify(peer.waitReceived("+++"))
            wait(600)
            compare(peer.receivedHex(), "2b2b2b")
            compare(field().text, "keep")
            compare(root.settingsModel.terminal.recent.razeroModem.values[0], "keep")
        }

        // Up and Down walk the recent list, the wheel likewise (down is
        // "next", anything else "previous").
        function test_browse() {
            open("razero")
            for (const cmd of ["A1", "B2", "C3"])
                sendTyped(cmd)
            verify(peer.waitReceived("C3\r\n"))
            const f = field()
            f.forceActiveFocus()
            keyClick(Qt.Key_Up)
            compare(f.text, "B2")
            keyClick(Qt.Key_Up)
            compare(f.text, "A1")
            keyClick(Qt.Key_Up)
            compare(f.text, "A1")
            keyClick(Qt.Key_Down)
            compare(f.text, "B2")
            mouseWheel(f, 10, 10, 0, -120)
            compare(f.text, "C3")
            mouseWheel(f, 10, 10, 0, 120)
            compare(f.text, "B2")
            mouseWheel(f, 10, 10, 120, 0)
            compare(f.text, "A1")
        }

        function recentRow(text) {
            tryCompare(stack(), "busy", false)
            const top = stack().currentItem
            return find(top, (i) => i.modelData === text)
        }

        // A pick in the recent panel: with auto-send it goes out at once and
        // is recorded again; without, it only fills the field; picking the
        // current entry changes nothing.
        function test_recentPick_data() {
            return [
                { tag: "auto-send", auto: true },
                { tag: "fill only", auto: false },
            ]
        }

        function test_recentPick(data) {
            open("razero")
            for (const cmd of ["A1", "B2", "C3"])
                sendTyped(cmd)
            verify(peer.waitReceived("C3\r\n"))
            root.settingsModel.terminal.config.autoSendRecentCommand = data.auto
            peer.mark()
            mouseClick(button("recentU"))
            compare(stack().depth, 2)
            const row = recentRow("A1")
            verify(row)
            mouseClick(row)
            tryCompare(stack(), "depth", 1)
            compare(field().text, "A1")
            if (data.auto) {
                verify(peer.waitReceived("A1\r\n"))
                compare(peer.received(), "A1\r\n")
                compare(root.settingsModel.terminal.recent.razero.values[0], "A1")
            } else {
                wait(200)
                compare(peer.received(), "")
            }
            // The first entry is the current one: no change, nothing sent.
            peer.mark()
            mouseClick(button("recentU"))
            const first = recentRow(root.settingsModel.terminal.recent.razero.values[0])
            field().text = "typed"
            mouseClick(first)
            tryCompare(stack(), "depth", 1)
            wait(200)
            compare(peer.received(), "")
            compare(field().text, "typed")
        }

        function shown() { return output().text }

        // Pause drops what arrives meanwhile for good; play shows new data.
        function test_pause() {
            open("razero")
            peer.write("one\n")
            tryVerify(() => shown().indexOf("one") >= 0)
            const action = button("pauseU")
            mouseClick(action)
            compare(root.settingsModel.terminal.active, false)
            compare(String(action.srcUp), "qrc:/assets/playU.svg")
            const before = rawSpy.count
            peer.write("two\n")
            tryVerify(() => rawSpy.count > before)
            mouseClick(action)
            compare(root.settingsModel.terminal.active, true)
            peer.write("three\n")
            tryVerify(() => shown().indexOf("three") >= 0)
            verify(shown().indexOf("two") < 0)
            // Clearing empties the area and keeps the pause state.
            mouseClick(button("eraseU"))
            compare(shown(), "")
            compare(root.settingsModel.terminal.active, true)
        }

        // The output area, which gathers blocks into a showing a second.
        function area() { return find(page, (i) => i.textWaiting !== undefined) }

        // Received and shown.
        function receive(text) {
            const before = rawSpy.count
            peer.write(text)
            tryVerify(() => rawSpy.count > before)
            tryCompare(area(), "textWaiting", false)
        }

        // Blocks as the main model hands them on, shown.
        function feed(blocks) {
            for (const block of blocks)
                root.mainModel.received(block, true)
            tryCompare(area(), "textWaiting", false, 10000)
        }

        // Many small blocks into a full area: exactly the newest text stays,
        // whole lines, at most a tenth over the limit; the blocks cost what
        // they hold, not what is shown (one copy and layout of the whole text
        // per block took far longer than the bound here).
        function test_manySmallBlocks() {
            open("razero", 100000)
            let all = ""
            let blocks = []
            for (let i = 0; i < 2000; ++i) {
                const line = "$GPGGA,line " + i + " ,5546.3381,N,03737.1824,E,4,24,0.6*5B\r\n"
                blocks.push(line)
                all += line
            }
            feed(blocks)
            const clock = Date.now()
            for (let round = 0; round < 5; ++round) {
                blocks = []
                for (let i = 0; i < 600; ++i) {
                    const line = "$GPGGA,round " + round + " line " + i + " ,5546.3381,N*5B\r\n"
                    blocks.push(line)
                    all += line
                }
                feed(blocks)
            }
            const took = Date.now() - clock
            verify(took < 15000, "3000 blocks took " + took + " ms")
            // The area counts CR LF as one character and gives it back as LF.
            const expected = all.replace(/\r\n/g, "\n")
            const kept = shown()
            verify(kept.length <= 110000, "kept " + kept.length)
            verify(kept.length >= 100000 - 60, "kept " + kept.length)
            verify(kept.startsWith("$GPGGA,"), kept.slice(0, 40))
            verify(expected.endsWith(kept))
        }

        // The output keeps no undo record of what it showed: a record of
        // every showing would grow without end.
        function test_noUndoRecord() {
            open("razero", 1000)
            feed(["one\n"])
            let block = ""
            for (let i = 0; block.length < 3000; ++i)
                block += "row " + i + "\n"
            feed([block])
            compare(shown(), block.slice(block.length - 1000))
            compare(output().canUndo, false)
        }

        // Dark pixels of text in the inside of the output area as drawn.
        function ink() {
            const shot = grabImage(area())
            let dark = 0
            for (let y = 12; y < shot.height - 12; y += 3) {
                for (let x = 12; x < shot.width - 24; x += 3) {
                    if (shot.red(x, y) < 100)
                        ++dark
                }
            }
            return dark
        }

        // A full area draws only the lines in sight, wherever the view is:
        // the newest while it follows the end, the oldest once scrolled back,
        // and again the newest (also after the text was replaced as a whole).
        function test_linesInSightDrawn() {
            open("razero", 100000)
            let blocks = []
            for (let i = 0; i < 3000; ++i)
                blocks.push("$GPGGA,line " + i + ",5546.3381,N,03737.1824,E,4,24,0.6*5B\n")
            feed(blocks)
            const view = find(area(), (i) => i.bottomMode !== undefined).contentItem
            verify(view.contentHeight > 20 * view.height)
            waitForRendering(page)
            const atEnd = ink()
            verify(atEnd > 200, "dark pixels at the end: " + atEnd)
            for (const y of [0, view.contentHeight / 2, view.contentHeight - view.height]) {
                view.contentY = y
                waitForRendering(page)
                const dark = ink()
                verify(dark > atEnd / 2, "dark pixels at " + y + ": " + dark + " of " + atEnd)
            }
            let block = ""
            for (let i = 0; block.length < 120000; ++i)
                block += "$GPGGA,row " + i + ",5546.3381,N,03737.1824,E,4,24,0.6*5B\n"
            feed([block])
            view.contentY = 0
            waitForRendering(page)
            verify(ink() > atEnd / 2)
        }

        // One block longer than the limit: exactly its last bufferSize
        // characters stay, whatever was shown before; a line without end
        // (and without a comma or a blank) comes in lines of 256
        // characters, so that it costs the view what whole lines do.
        function test_blockLargerThanLimit() {
            const inLines = (text) => text.match(/.{1,256}/g).join("\n")
            open("razero", 1000)
            feed(["before\n", "more before\n"])
            let block = ""
            for (let i = 0; block.length < 5000; ++i)
                block += "row" + i + ";"
            feed([block])
            compare(shown(), inLines(block).slice(-1000))
            // And gathered with smaller ones within one showing.
            feed(["a\n", block, "tail"])
            compare(shown(), inLines(block + "tail").slice(-1000))
        }

        // A line longer than 256 characters goes on in a new line after its
        // last comma or blank before the 256th: no value and no word is cut
        // (a receiver's long answer, a device's sentence of words).
        function test_longLineBreaksBetweenValues_data() {
            let values = "$PRZ,ANSWER"
            for (let i = 0; values.length < 700; ++i)
                values += "," + (i % 3 === 0 ? "RZANT3A_NONE" : "5546.3381" + i)
            let words = "The"
            for (let i = 0; words.length < 700; ++i)
                words += " receiver" + i + " answered"
            return [{ tag: "values", line: values, breaks: /,$/ }, { tag: "words", line: words, breaks: / $/ }]
        }

        function test_longLineBreaksBetweenValues(data) {
            open("razero", 100000)
            feed(["before\n", data.line + "\n"])
            const lines = shown().split("\n")
            compare(lines[0], "before")
            const parts = lines.slice(1, -1)
            compare(parts.join(""), data.line, "only line ends put in")
            verify(parts.length >= 3, parts.length + " lines")
            for (let i = 0; i < parts.length; ++i) {
                verify(parts[i].length <= 256, "line " + i + ": " + parts[i].length + " characters")
                if (i < parts.length - 1)
                    verify(data.breaks.test(parts[i]), "line " + i + " ends in " + JSON.stringify(parts[i].slice(-12)))
            }
        }

        // At most bufferSize characters stay, the newest.
        function test_buffer_data() {
            return [
                { tag: "7 + 5", size: 10, first: "1234567", next: "abcde", kept: "34567abcde" },
                { tag: "7 + 10", size: 10, first: "1234567", next: "0123456789", kept: "0123456789" },
                { tag: "7 + 15", size: 10, first: "1234567", next: "abcdefghijklmno", kept: "fghijklmno" },
                { tag: "7 + 2", size: 10, first: "1234567", next: "ab", kept: "1234567ab" },
                // A character the terminal does not draw as text (a face,
                // a surrogate pair) is one mark; the newest ten stay, and
                // the text shown before does not run into them.
                { tag: "7 + 13, a pair as one mark", size: 10, first: "1234567", next: "xy\uD83D\uDE00123456789",
                  kept: "\ufffd123456789" },
                { tag: "size 0", size: 0, first: "1234567", next: "ab", kept: "" },
                { tag: "size -5", size: -5, first: "1234567", next: "ab", kept: "" },
            ]
        }

        function test_buffer(data) {
            open("razero", data.size)
            receive(data.first)
            receive(data.next)
            compare(shown(), data.kept)
        }

        // Received text: UTF-8 decoded once with the state of the blocks
        // before, invalid bytes as U+FFFD, markup shown as typed.
        function test_text_data() {
            return [
                { tag: "é split over two blocks", blocks: ["c3", "a9"], shown: "\u00e9" },
                { tag: "€ over three blocks", blocks: ["e2", "82", "ac"], shown: "\u20ac" },
                { tag: "Cyrillic", blocks: ["d09fd180d0b8", "d0b2d0b5d182"], shown: "Привет" },
                { tag: "invalid byte", blocks: ["41ff42"], shown: "A\ufffdB" },
                { tag: "markup", blocks: ["3c623e626f6c643c2f623e"], shown: "<b>bold</b>" },
            ]
        }

        function test_text(data) {
            open("razero")
            for (const block of data.blocks) {
                peer.writeHex(block)
                wait(60)
            }
            tryCompare(output(), "text", data.shown)
        }

        function panel() {
            tryCompare(stack(), "busy", false)
            return stack().currentItem
        }

        // A script from the receiver's script folder goes out trimmed and
        // simplified with CR LF, and the panel closes.
        function test_script() {
            verify(receiverPeer.writeScript("version", "  GET  VER "))
            open("razero")
            mouseClick(button("scriptU"))
            const block = panel()
            compare(block.name, "Scripts")
            verify(byText(block, "version"))
            verify(byText(block, "  GET  VER "))
            mouseClick(byText(block, "Send"))
            verify(peer.waitReceived("GET VER\r\n"))
            compare(peer.received(), "GET VER\r\n")
            tryCompare(stack(), "depth", 1)
        }

        // A script that cannot be read is reported and sends nothing; Up on
        // the first row and Down on the last change nothing.
        function test_scriptUnreadable() {
            verify(receiverPeer.writeScript("a", "GET,A"))
            verify(receiverPeer.writeScript("b", "GET,B"))
            open("razero")
            mouseClick(button("scriptU"))
            const block = panel()
            const files = find(block, (i) => i.currentIndex !== undefined && i.count !== undefined
                                              && i.keyNavigationEnabled !== undefined)
            compare(files.count, 2)
            compare(files.currentIndex, 0)
            verify(files.activeFocus)
            keyClick(Qt.Key_Up)
            compare(files.currentIndex, 0)
            receiverPeer.removeScript("b")
            keyClick(Qt.Key_Down)
            compare(files.currentIndex, 1)
            keyClick(Qt.Key_Down)
            compare(files.currentIndex, 1)
            tryVerify(() => errorSpy.count > 0)
            compare(errorSpy.signalArguments[0][0], "Cannot read the script b.ols")
            mouseClick(byText(block, "Send"))
            tryCompare(stack(), "depth", 1)
            wait(200)
            compare(peer.received(), "")
        }

        function ownDialog(item) {
            for (let i = 0; i < item.data.length; ++i) {
                if (item.data[i].modality !== undefined || item.data[i].modal !== undefined)
                    return item.data[i]
            }
            return null
        }

        function dialogButton(dialog, caption) {
            const items = dialog.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].text === caption)
                    return items[i]
            }
            return null
        }

        // The user picks a file in the Start button's save dialog.
        function startLogging(url) {
            const start = button("logU")
            verify(start.enabled)
            mouseClick(start)
            const dialog = ownDialog(start)
            compare(dialog.nameFilters, ["Text files (*.txt)", "All files (*.*)"])
            compare(dialog.defaultSuffix, "txt")
            tryCompare(dialog, "visible", true)
            compare(root.contentItem.enabled, false)
            dialog.selectedFile = url
            dialog.accepted()
            dialog.close()
            tryCompare(root.contentItem, "enabled", true)
        }

        function confirm(src, caption) {
            const button_ = button(src)
            verify(button_.visible)
            mouseClick(button_)
            const dialog = ownDialog(button_)
            tryCompare(dialog, "opened", true)
            mouseClick(dialogButton(dialog, caption))
            tryCompare(dialog, "visible", false)
        }

        // A 1 MB stream of random bytes in random blocks is saved byte for
        // byte, also while the display is paused (random bytes are no text to
        // show); "No" keeps logging; Stop keeps the file.
        function test_loggingStop() {
            open("razero", 1000)
            const logging = root.communicationModel.loggingModel
            const url = peer.folder + "/raw.txt"
            startLogging(url)
            tryCompare(logging, "active", true)
            compare(logging.fileName, "raw.txt")
            verify(!button("logU").enabled)
            compare(String(button("logU").srcDisable), "qrc:/assets/logA.svg")
            mouseClick(button("pauseU"))
            peer.writeRandom(1048576)
            tryVerify(() => peer.fileSize(url) === 1048576, 10000)
            confirm("checkU", "No")
            compare(logging.active, true)
            confirm("checkU", "Yes")
            tryCompare(logging, "active", false)
            verify(!button("checkU").visible)
            verify(peer.fileHoldsStream(url))
        }

        // Cancel leaves no file.
        function test_loggingCancel() {
            open("razero", 1000)
            const logging = root.communicationModel.loggingModel
            const url = peer.folder + "/cancelled.txt"
            startLogging(url)
            tryCompare(logging, "active", true)
            peer.write("abc")
            tryVerify(() => peer.fileSize(url) === 3)
            confirm("cancelU", "No")
            compare(logging.active, true)
            confirm("cancelU", "Yes")
            tryCompare(logging, "active", false)
            verify(!peer.fileExists(url))
        }

        // A file that cannot be created: the text on the status line, the
        // controls idle.
        function test_loggingCannotCreate() {
            open("razero")
            const logging = root.communicationModel.loggingModel
            const url = peer.unwritable()
            startLogging(url)
            tryVerify(() => errorSpy.count > 0)
            verify(String(errorSpy.signalArguments[0][0]).startsWith("Cannot create the file "))
            verify(String(errorSpy.signalArguments[0][0]).endsWith("/none/x.txt"))
            compare(logging.active, false)
            verify(button("logU").enabled)
            verify(!button("checkU").visible)
            verify(!button("cancelU").visible)
        }

        function content() { return stack().parent }

        // Panels open, switch and close by their buttons; while one is open
        // the command line and the output are disabled, a click beside it
        // only closes it, and data still arrives.
        function test_panels() {
            open("razero")
            const config = button("settingsU")
            const scripts = button("scriptU")
            const recent = button("recentU")
            const line = find(page, (i) => i.loadView !== undefined)
            mouseClick(config)
            compare(panel().name, "Config")
            compare(stack().depth, 2)
            compare(line.enabled, false)
            compare(output().enabled, false)
            mouseClick(config)
            tryCompare(stack(), "depth", 1)
            compare(line.enabled, true)
            compare(output().enabled, true)
            tryVerify(() => field().activeFocus)

            mouseClick(config)
            panel()
            mouseClick(scripts)
            compare(stack().depth, 2)
            compare(panel().name, "Scripts")
            mouseClick(recent)
            compare(stack().depth, 2)
            compare(panel().model, root.settingsModel.terminal.recent.razero)
            mouseClick(recent)
            tryCompare(stack(), "depth", 1)

            // Beside the panel: pause and clear are not reached.
            receive("kept")
            mouseClick(config)
            panel()
            receive("+more")
            compare(shown(), "kept+more")
            mouseClick(button("pauseU"))
            tryCompare(stack(), "depth", 1)
            compare(root.settingsModel.terminal.active, true)
            mouseClick(config)
            panel()
            mouseClick(button("eraseU"))
            tryCompare(stack(), "depth", 1)
            compare(shown(), "kept+more")

            // Above the panel, off the panel buttons: closes it.
            mouseClick(config)
            panel()
            const above = stack().mapToItem(page, 5, -10)
            mouseClick(page, above.x, above.y)
            tryCompare(stack(), "depth", 1)
        }

        // The side panel covers 30 % of the content on the desktop, 70 % on a
        // portrait phone.
        // On a phone (device pixel ratio 1 here) the frame is flat with 4 px
        // padding, the tool bar 50 px high with 4 px gaps and the logging
        // controls right at the clear button.
        function test_panelWidth_data() {
            return [
                { tag: "desktop", portrait: false, share: 0.3, padding: 12, bar: 54, gap: 10, logging: 30 },
                { tag: "portrait", portrait: true, share: 0.7, padding: 4, bar: 50, gap: 4, logging: 0 },
            ]
        }

        function test_panelWidth(data) {
            root.mobilePortrait = data.portrait
            root.android = data.portrait
            open("razero")
            fuzzyCompare(stack().width, content().width * data.share, 1)
            compare(stack().x + stack().width, content().width)
            verify(field().width > 0)
            const group = content().parent
            compare(group.padding, data.padding)
            const toolBar = find(page, (i) => i.buttonsContain !== undefined)
            compare(toolBar.height, data.bar)
            compare(button("pauseU").x, data.gap)
            const clear = button("eraseU")
            compare(clear.x, 2 * data.gap + button("pauseU").width)
            const logging = find(toolBar, (i) => i.widthSum !== undefined)
            compare(logging.x, clear.x + clear.width + data.logging)
            compare(button("settingsU").x + button("settingsU").width, toolBar.width - data.gap)
        }

        // The view follows the newest line until the user scrolls away (the
        // state is taken before each wheel step); a sent command follows again.
        function test_follow() {
            open("razero")
            const area = output()
            const view = find(page, (i) => i.bottomMode !== undefined)
            const bar = view.ScrollBar.vertical
            receive("short")
            compare(view.contentHeight, view.availableHeight)
            let lines = ""
            for (let i = 0; i < 80; ++i)
                lines += "line " + i + "\n"
            receive(lines)
            tryVerify(() => view.contentHeight > view.availableHeight)
            fuzzyCompare(bar.position + bar.size, 1, 0.001)
            // A wheel step scrolls with a short flick.
            const step = () => {
                mouseWheel(view, view.width / 2, view.height / 2, 0, 120)
                tryVerify(() => !view.contentItem.moving)
            }
            step()
            verify(bar.position + bar.size < 1)
            compare(view.bottomMode, true)
            step()
            compare(view.bottomMode, false)
            const top = view.contentItem.contentY
            verify(bar.position + bar.size < 1)
            receive("more\n")
            compare(view.contentItem.contentY, top)
            sendTyped("X")
            compare(view.bottomMode, true)
            receive("again\n")
            fuzzyCompare(bar.position + bar.size, 1, 0.001)
            // Clearing keeps the follow state.
            mouseClick(button("eraseU"))
            compare(view.contentHeight, view.availableHeight)
            compare(view.bottomMode, true)
        }

        function switchRow(block, text) {
            return find(block, (i) => i.param !== undefined && i.param.name === text)
        }

        // The options: auto-send always, upper case for the Razero receiver
        // only; toggling a switch writes the option.
        function test_config_data() {
            return [
                { tag: "receiver", family: "razero", upperCase: true },
                { tag: "modem", family: "razeroModem", upperCase: false },
            ]
        }

        function test_config(data) {
            open(data.family)
            const config = root.settingsModel.terminal.config
            config.autoSendRecentCommand = false
            config.commandToUpperCase = false
            mouseClick(button("settingsU"))
            const block = panel()
            const auto = switchRow(block, "Auto-send recent command")
            verify(auto)
            compare(switchRow(block, "Always send the command in uppercase") !== null, data.upperCase)
            const toggle = find(auto, (i) => i.checked !== undefined && i.toggle !== undefined)
            mouseClick(toggle)
            compare(config.autoSendRecentCommand, true)
            config.autoSendRecentCommand = false
            compare(toggle.checked, false)
            if (data.upperCase) {
                const upper = switchRow(block, "Always send the command in uppercase")
                mouseClick(find(upper, (i) => i.checked !== undefined && i.toggle !== undefined))
                compare(config.commandToUpperCase, true)
            }
        }

        // The texts in Russian.
        function test_russian() {
            open("razero")
            verify(Translations.load("ru"))
            mouseClick(button("settingsU"))
            let block = panel()
            compare(block.name, "Настройки")
            verify(switchRow(block, "Автоотправка выбранной команды"))
            verify(switchRow(block, "Всегда отправлять команду в верхнем регистре"))
            mouseClick(button("scriptU"))
            compare(panel().name, "Скрипты")
            mouseClick(button("scriptU"))
            tryCompare(stack(), "depth", 1)
            const start = button("logU")
            compare(ownDialog(start).nameFilters, ["Текстовые файлы (*.txt)", "Все файлы (*.*)"])
            const stopDialog = ownDialog(button("checkU"))
            compare(stopDialog.title, "Сохранить")
            compare(stopDialog.text, "Вы уверены, что хотите остановить запись?")
            const cancelDialog = ownDialog(button("cancelU"))
            compare(cancelDialog.title, "Отмена")
            compare(cancelDialog.text, "Вы уверены, что хотите остановить запись БЕЗ сохранения?")
            verify(byText(page, "Отправить"))
        }
    }

    // The tool bar's defaults for the families this program has no device
    // model for: nothing is read from the missing models.
    Component {
        id: scriptsButtonComponent
        TToolbar.ScriptsButton {
            modelTerminal: null
            stack: null
        }
    }

    Component {
        id: recentButtonComponent
        TToolbar.RecentButton {
            modelRecent: ({ zavo: "zavo list", jevano: "jevano list", razero: "razero list", razeroModem: "modem list" })
            stack: null
        }
    }

    Component {
        id: commandLineComponent
        Item {
            property alias line: line
            width: 900
            height: 60
            StackView {
                id: sideStack
                initialItem: Item {}
            }
            T.CommandLine {
                id: line
                modelTerminal: peer.settingsModel.terminal
                stack: sideStack
            }
        }
    }

    TestCase {
        name: "TerminalOtherFamilies"
        when: windowShown

        function init() {
            root.settingsModel = SettingsModel
            root.mainModel = MainModel
            root.communicationModel = CommunicationModel
            root.reset()
        }

        function test_defaults_data() {
            return [
                { tag: "Jevano", family: "jevano", recent: "jevano list" },
                { tag: "Zavo", family: "zavo", recent: "zavo list" },
                { tag: "none", family: "", recent: null },
            ]
        }

        function test_defaults(data) {
            SettingsModel.family = data.family
            const scripts = createTemporaryObject(scriptsButtonComponent, root.contentItem)
            verify(scripts)
            compare(scripts.model, null)
            const recent = createTemporaryObject(recentButtonComponent, root.contentItem)
            compare(recent.model, data.recent)
        }

        // The Jevano line tells the page where its line-end selector is: the
        // cell, and the custom field while it is shown; other lines have none.
        function test_jevanoSign() {
            root.peer = receiverPeer
            verify(peer.start())
            const endLine = peer.settingsModel.terminal.endLine
            endLine.index = endLine.values.indexOf("CR")
            SettingsModel.family = "jevano"
            const holder = createTemporaryObject(commandLineComponent, root.contentItem)
            const line = holder.line
            verify(line.signContain !== null)
            const sign = findSign(line, endLine)
            verify(sign)
            compare(sign.width, 80)
            verify(line.signContain(sign.mapToItem(line, 40, 5)))
            verify(!line.signContain(Qt.point(20, 25)))
            verify(!line.signContain(sign.mapToItem(line, 100, 25)))
            endLine.index = endLine.values.indexOf("Custom")
            compare(sign.width, 128)
            verify(line.signContain(sign.mapToItem(line, 100, 25)))
            SettingsModel.family = "razero"
            line.loadView()
            compare(line.signContain, null)
        }

        function findSign(item, endLine) {
            if (item.model === endLine && item.stack !== undefined && item.width !== undefined && item.values === undefined
                    && item.name === undefined)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findSign(item.children[i], endLine)
                if (found)
                    return found
            }
            return null
        }
    }
}
