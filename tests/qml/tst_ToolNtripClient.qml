import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import Kit
import "content/Find.js" as Find
import "content/Fit.js" as Fit
import "content/Shrink.js" as Shrink
import "content/Settle.js" as Settle

// The NTRIP client section over the real client model, with rtklib's
// str2str as the caster and a scripted receiver on 127.0.0.1: the caster's
// identification in the title, the source table and the recent casters,
// the corrections streamed to the receiver as "$SCOR," frames while the
// counters grow, a failed GGA upload that leaves the status line once the
// positions flow again, a refused login without the password in any text,
// Stop, the port range, Russian texts and the portrait layout.
Harness {
    id: root

    ReceiverPeer { id: peer; link: "search" }
    NtripCaster { id: caster }
    ScriptedCasterPeer { id: scripted }
    // The program's own language switch.
    ProgramLanguage { id: language; mainModel: root.mainModel }

    // The receiver's additional tools as the Tools page shows them: the
    // client a section of a list whose titles are translated.
    Component {
        id: additionalComponent

        Loader {
            property var tools: null
            width: 600
            height: 700
            Component.onCompleted: setSource("qrc:/main/Qml/Razero/Tools/Additional.qml",
                                             { page: Enums.LastActivePage.Tools, model: tools })
        }
    }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item { id: holder }
    }

    // A caster's source table as the client's page and the Jevano's list
    // it: one stream.
    ListModel {
        id: streams

        ListElement { mountPoint: "RZ_BASE_NORTH"; dataFormat: "RTCM 3.2"; nmea: "1"; fullInfo: "" }
    }

    // Streams a user picks by the end of their mount points: the stations
    // of one network.
    ListModel {
        id: stations

        ListElement { mountPoint: "VRS_RZ_NORTH_01"; dataFormat: "RTCM 3.2"; nmea: "1"; fullInfo: "" }
        ListElement { mountPoint: "VRS_RZ_NORTH_02"; dataFormat: "RTCM 3.2"; nmea: "1"; fullInfo: "" }
        ListElement { mountPoint: "RZ_BASES_RTCM32_MSM4_NORTH"; dataFormat: "RTCM 3.2"; nmea: "0"; fullInfo: "" }
        ListElement { mountPoint: "RZ_BASES_RTCM32_MSM4_SOUTH"; dataFormat: "RTCM 3.2"; nmea: "0"; fullInfo: "" }
    }

    TextMetrics { id: measure }

    Component {
        id: sourceTableComponent

        Loader {}
    }

    TestCase {
        id: test
        name: "ToolNtripClient"
        when: windowShown

        function initTestCase() {
            if (!caster.available)
                skip("str2str is not installed")
            verify(caster.start(), "the caster listens")
        }

        function cleanupTestCase() {
            caster.stop()
        }

        function init() {
            tryVerify(() => !stack.busy)
            root.reset()
            peer.reset()
            verify(peer.open(), "the scripted receiver is found")
            // The receiver takes the correction format it is switched to.
            peer.confirmSet("Spm")
            root.communicationModel.razeroModel = peer.razeroModel
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            root.mainModel.connectDevice()
        }

        function cleanup() {
            while (stack.depth > 1)
                stack.pop(null, StackView.Immediate)
        }

        function client() {
            return peer.razeroModel.tools.ntripClient
        }

        function makeView(width) {
            const component = Qt.createComponent("qrc:/main/Qml/Tools/Ntrip/Client.qml")
            compare(component.status, Component.Ready, component.errorString())
            const view = createTemporaryObject(component, holder, {
                page: Enums.LastActivePage.Tools, model: client(), stack: stack })
            verify(view !== null)
            view.width = width || 600
            view.expanded = true
            return view
        }

        // The edit fields in screen order: host, port, login, password,
        // mount point.
        function fields(view) {
            return Find.all(view, o => ("passwordEye" in o))
        }

        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            for (const character of text)
                keyClick(character)
            keyClick(Qt.Key_Return)
        }

        function button(view, text) {
            return Find.item(view, o => o.text === text && ("roundedScale" in o))
        }

        function valueOf(view, name) {
            const row = Find.item(view, o => o.param !== undefined && o.param.name === name)
            verify(row !== null, name)
            return row.param.value
        }

        function title(view) {
            return Find.item(view, o => o.text !== undefined && o.font !== undefined && o.font.bold
                                        && o.y === 0 && o.parent && ("modelClient" in o.parent)
                                        && o.parent.modelClient === client() && !("lastChild" in o.parent))
        }

        function connectTo(view, login, password) {
            const f = fields(view)
            type(f[0], "127.0.0.1")
            type(f[1], String(caster.port))
            type(f[2], login)
            type(f[3], password)
            type(f[4], "MP")
        }

        function payload(seed) {
            let hex = ""
            for (let i = 0; i < 3000; ++i)
                hex += ((i * 13 + seed) & 0xff).toString(16).padStart(2, "0")
            return hex
        }

        // The window made smaller from the default, as a user drags it, the
        // client in a tools panel (a third of the page): the GGA period's
        // name and choice never drawn over each other, and a long mount
        // point whole in its field, the name above it where both do not fit
        // side by side, or its start with an ellipsis where even the row is
        // too narrow, never its end alone; in both languages.
        function test_shrunkWindow_data() {
            return [{ tag: "least window", language: "en", width: 640 },
                    { tag: "least window, Russian", language: "ru", width: 640 },
                    { tag: "800 x 600, Russian", language: "ru", width: 800 }]
        }

        function test_shrunkWindow(data) {
            const mountPoint = "RZ_BASES_RTCM32_MSM4_LONGNAME"
            if (data.language === "ru")
                Translations.load("ru")
            const wide = root.width
            root.width = 1024
            const view = makeView()
            view.width = Qt.binding(() => (root.width - 24) / 3 - 12)
            client().mountPoint = mountPoint
            client().nmea.enable = true
            client().nmea.period.index = 2
            // As the view does on the program's switch of language.
            client().nmea.period.retranslate()
            const field = fields(view).find(f => f.text === mountPoint)
            verify(field !== undefined, "the mount point's field")
            const period = Find.item(view, o => o.model === client().nmea.period && ("stacked" in o))
            const value = Find.item(period, o => ("truncated" in o) && o.text === period.children[1].value)
            compare(value.text, data.language === "ru" ? "Каждые 5 секунд" : "5 seconds")
            // Smaller, then back to the default.
            for (const width of [1024, data.width, 1024]) {
                root.width = width
                const at = width + " px: "
                verify(Settle.steady(test, period), at + "laid out")
                Shrink.shot(test, view, "ntrip client " + data.tag + " " + width)
                // Whole, or where even the row's width is too little for it,
                // its start with an ellipsis.
                if (Fit.scrolled(field) !== "") {
                    verify(width < 1024, at + "the mount point whole: " + Fit.scrolled(field))
                    verify(field.elided, at + "the mount point's start shown")
                    const start = Find.item(field, o => ("truncated" in o) && o.visible && o.text === mountPoint)
                    verify(start !== null && start.truncated && start.contentWidth <= start.width + 0.5,
                           at + "the mount point ends in an ellipsis")
                    verify(Qt.colorEqual(field.color, "transparent"), at + "its end not drawn")
                }
                const row = field.parent
                verify(!Shrink.overlap(row.children[0], field, row, Fit), at + "the mount point's name over its field")
                verify(!Shrink.overlap(period.children[0], value, period, Fit), at + period.children[0].text + " over " + value.text)
                verify(!value.truncated && value.contentWidth <= value.width + 0.5, at + value.text + " whole")
            }
            root.width = wide
            Translations.unload()
        }

        // Host and port committed: the caster tells who it is, and becomes a
        // recent caster, which the recents page offers.
        function test_casterInfoAndRecents() {
            const view = makeView()
            const heading = title(view)
            compare(heading.text, "Server")
            const f = fields(view)
            type(f[0], "127.0.0.1")
            compare(client().host, "127.0.0.1")
            type(f[1], String(caster.port))
            compare(client().port, caster.port)
            // The bounds only end a run that would wait for ever: the
            // caster's answer is the event.
            tryVerify(() => heading.text !== "Server", 30000, "the caster answers")
            verify(heading.text.indexOf("RTKLIB") >= 0, heading.text)
            compare(heading.text, client().serverInfo)

            // Another port typed, where no caster answers, then the first
            // picked from the recents.
            const nobody = caster.freePort()
            verify(nobody > 0 && nobody !== caster.port)
            type(f[1], String(nobody))
            compare(heading.text, "Server")
            mouseClick(Find.item(view, o => o.text === "Recent servers").parent)
            compare(stack.depth, 2)
            tryVerify(() => !stack.busy)
            const list = Find.item(stack.currentItem, o => ("modelRecents" in o))
            verify(list !== null)
            tryVerify(() => list.count >= 1)
            const row = Find.item(list.contentItem, o => o.host === "127.0.0.1" && o.port === caster.port)
            verify(row !== null)
            verify(!row.selected)
            mouseClick(row)
            compare(stack.depth, 1)
            compare(client().port, caster.port)
            compare(f[1].text, String(caster.port))
            tryVerify(() => heading.text.indexOf("RTKLIB") >= 0, 30000)
        }

        // The source table lists the caster's mount point; a click makes it
        // the client's and closes the page, which empties the table.
        function test_sourceTable() {
            const view = makeView()
            const f = fields(view)
            type(f[0], "127.0.0.1")
            type(f[1], String(caster.port))
            type(f[2], "user")
            type(f[3], "pw")
            mouseClick(Find.item(view, o => o.text === "Source Table").parent)
            compare(stack.depth, 2)
            tryVerify(() => !stack.busy)
            const page = stack.currentItem
            const table = client().sourceTable
            tryVerify(() => table.data.count === 1, 5000, "the table arrives")
            const list = Find.item(page, o => ("widthCellNmea" in o))
            verify(list.visible)
            const row = Find.item(list.contentItem, o => o.mountPoint === "MP")
            verify(row !== null)
            mouseClick(row)
            compare(stack.depth, 1)
            compare(client().mountPoint, "MP")
            compare(f[4].text, "MP")
            tryCompare(table.data, "count", 0)
        }

        // The source table's column titles on its page as narrow as in the
        // tools panel of the least window (640 wide: 160 px) and wider, with
        // and without the NMEA column, in both languages: every title whole
        // inside the list, its words unbroken, none drawn over or against
        // its neighbour.
        function test_sourceTableTitlesWhole_data() {
            const out = []
            for (const language of ["en", "ru"])
                for (const nmea of [true, false])
                    for (const width of [160, 200, 330])
                        out.push({ tag: language + (nmea ? " with Nmea " : " ") + width, language: language, nmea: nmea,
                                   width: width })
            return out
        }

        function test_sourceTableTitlesWhole(data) {
            if (data.language !== "en")
                verify(Translations.load(data.language))
            try {
                const loader = createTemporaryObject(sourceTableComponent, holder)
                loader.setSource("qrc:/main/Qml/Components/SourceTable/List.qml",
                                 { stack: stack, model: streams, nmeaColumn: data.nmea })
                const list = loader.item
                verify(list !== null)
                list.width = data.width
                list.height = 300
                tryVerify(() => list.headerItem !== null && list.count === 1)
                waitForRendering(list)
                compare(Shrink.faults(list.headerItem, Fit), "")
                const titles = Find.all(list.headerItem, o => ("truncated" in o) && o.visible)
                compare(titles.length, data.nmea ? 3 : 2)
                let end = 0
                for (const title of titles) {
                    const box = Shrink.box(title, list, Fit)
                    verify(box.x >= end + (end > 0 ? 2 : 0), title.text + " from " + box.x + ", the one before to " + end)
                    end = box.x + box.w
                }
                verify(end <= list.width, "the last title to " + end + " in " + list.width)
            } finally {
                Translations.unload()
            }
        }

        // The mount points of one network's stations on the source table's
        // page as narrow as the tools panel of the least window and wider,
        // in both languages: each drawn smaller rather than cut, and where
        // it is still cut, cut in its middle, so that no two read alike.
        function test_mountPointsTellApart_data() {
            return test_sourceTableTitlesWhole_data()
        }

        function test_mountPointsTellApart(data) {
            if (data.language !== "en")
                verify(Translations.load(data.language))
            try {
                const loader = createTemporaryObject(sourceTableComponent, holder)
                loader.setSource("qrc:/main/Qml/Components/SourceTable/List.qml",
                                 { stack: stack, model: stations, nmeaColumn: data.nmea })
                const list = loader.item
                verify(list !== null)
                list.width = 330
                list.height = 300
                tryVerify(() => list.headerItem !== null && list.count === stations.count)
                waitForRendering(list)
                list.width = data.width
                waitForRendering(list)
                const shown = []
                for (let i = 0; i < stations.count; ++i) {
                    const name = stations.get(i).mountPoint
                    const text = Find.item(list.itemAtIndex(i), o => o.text === name && ("truncated" in o))
                    verify(text !== null, name)
                    const at = data.width + ": " + name + ": "
                    compare(text.lineCount, 1, at + "on one line")
                    verify(text.contentWidth <= text.width + 0.5, at + text.contentWidth + " px in " + text.width)
                    measure.font = Qt.font({ family: text.font.family, pointSize: root.modelStyle.size.text.label - 3 })
                    measure.text = name
                    if (measure.advanceWidth < text.width - 1) {
                        verify(!text.truncated, at + "whole, drawn smaller, in " + text.width + " px")
                        shown.push(name)
                        continue
                    }
                    compare(text.elide, Text.ElideMiddle, at + "cut in its middle")
                    measure.elide = text.elide
                    measure.elideWidth = text.width - text.leftPadding - text.rightPadding
                    shown.push(measure.elidedText)
                    measure.elide = Text.ElideNone
                }
                for (let i = 0; i < shown.length; ++i)
                    for (let j = i + 1; j < shown.length; ++j)
                        verify(shown[i] !== shown[j], data.width + ": " + stations.get(i).mountPoint + " and "
                               + stations.get(j).mountPoint + " both read " + shown[i])
            } finally {
                Translations.unload()
            }
        }

        // The tool sends the mount point in its own request to the caster,
        // where "," and "$" are valid: a stream picked from the table becomes
        // the client's as it is, less its control characters, and the page
        // closes. A blank one passes the pick and is refused at Start.
        function test_pickedMountPointTaken_data() {
            return [
                { tag: "comma", mountPoint: "M,P", taken: "M,P" },
                { tag: "dollar", mountPoint: "MP$", taken: "MP$" },
                { tag: "control character", mountPoint: "M\u0001P", taken: "MP" },
                { tag: "blank", mountPoint: "MP X", taken: "MP X" }
            ]
        }

        function test_pickedMountPointTaken(data) {
            const stream = (mountPoint) => "STR;" + mountPoint + ";Somewhere;RTCM 3.2;1004(1);2;GPS;NET;DEU;50.12;8.68;1;0;"
                + "sNTRIP;none;B;N;9600;\r\n"
            // One table for every row: the caster answers from one queue.
            const table = stream("M\u0001P") + stream("M,P") + stream("MP$") + stream("MP X") + "ENDSOURCETABLE\r\n"
            for (let i = 0; i < 20; ++i)
                scripted.addAnswer("SOURCETABLE 200 OK\r\nServer: scripted\r\n\r\n" + table, true)
            const view = makeView()
            const f = fields(view)
            type(f[0], "127.0.0.1")
            type(f[1], String(scripted.port))
            tryVerify(() => client().serverInfo === "scripted", 5000)
            root.mainModel.error("")
            mouseClick(Find.item(view, o => o.text === "Source Table").parent)
            tryVerify(() => !stack.busy)
            tryVerify(() => client().sourceTable.data.count === 4, 5000, "the table arrives")
            const list = Find.item(stack.currentItem, o => ("widthCellNmea" in o))
            const row = Find.item(list.contentItem, o => o.mountPoint === data.mountPoint)
            verify(row !== null)
            mouseClick(row)
            compare(client().mountPoint, data.taken)
            compare(f[4].text, data.taken)
            compare(stack.depth, 1)
            compare(root.mainModel.lastError, "")
            tryVerify(() => !stack.busy)
            if (data.tag !== "blank")
                return
            const connections = scripted.connections()
            mouseClick(button(view, "Start"))
            tryVerify(() => !client().corrections.process, 5000)
            compare(root.mainModel.lastError, "Ntrip Client: the mount point may hold no space or control character")
            compare(scripted.connections(), connections)
        }

        // A failure of the GGA upload on the status line goes once the
        // receiver's positions reach the caster again, unless another text
        // took its place there meanwhile.
        function test_ggaFailureGoes_data() {
            const noFix = "GPGGA,120000.00,,,,,0,00,99.9,,M,,M,,"
            return [
                { tag: "receiver silent", answer: "", failure: "Ntrip Client: no GGA response", other: false },
                { tag: "no position", answer: noFix, failure: "Ntrip Client: incorrect GGA response, " + noFix,
                  other: false },
                { tag: "another text since", answer: noFix,
                  failure: "Ntrip Client: incorrect GGA response, " + noFix, other: true }
            ]
        }

        function test_ggaFailureGoes(data) {
            const request = "$GET,MSG,GGA\r\n"
            if (data.answer !== "")
                peer.answerSentence(request, data.answer)
            // The stream's request is the only one the caster answers.
            scripted.addAnswer("ICY 200 OK\r\n\r\n", false)
            const view = makeView()
            client().host = "127.0.0.1"
            client().port = scripted.port
            client().mountPoint = "MP"
            client().nmea.enable = true
            client().nmea.period.index = 1
            mouseClick(button(view, "Start"))
            tryVerify(() => root.mainModel.lastError === data.failure, 30000, "the failure shown")
            peer.forget()
            peer.confirmSet("Spm")
            peer.answerSentence(request, "GPGGA,120000.00,5545.0000,N,03737.0000,E,1,08,1.0,150.0,M,14.0,M,,")
            const other = "Receiver parameters were not read"
            if (data.other)
                root.mainModel.error(other)
            const shown = root.mainModel.errors.length
            tryVerify(() => scripted.afterRequest().indexOf("$GPGGA,120000.00,5545.0000,N") >= 0, 30000,
                      "positions reach the caster")
            if (data.other) {
                // Unless the receiver's last failed answer came after it.
                verify(root.mainModel.errors[shown] !== "", root.mainModel.errors)
                verify(root.mainModel.errors.indexOf(other) >= 0)
            } else {
                tryCompare(root.mainModel, "lastError", "", 5000)
            }
            mouseClick(button(view, "Stop"))
            tryVerify(() => !client().corrections.process, 5000)
        }

        // Press and hold on Stop cuts the stream off: abort only, no stop.
        function test_holdStopAborts() {
            const view = makeView()
            connectTo(view, "user", "pw")
            mouseClick(button(view, "Start"))
            tryVerify(() => peer.count("$Spm$SET,SPM,RTCMV3\r\n") === 1, 5000)
            const corrections = client().corrections
            const aborts = createTemporaryObject(signalSpy, root, { target: corrections, signalName: "abort" })
            const stops = createTemporaryObject(signalSpy, root, { target: corrections, signalName: "stop" })
            const stop = button(view, "Stop")
            mousePress(stop)
            wait(Qt.styleHints.mousePressAndHoldInterval + 200)
            mouseRelease(stop)
            compare(aborts.count, 1)
            compare(stops.count, 0)
            tryVerify(() => !corrections.process, 5000)
        }

        // Start: the caster's bytes reach the receiver as "$SCOR," frames
        // while Size and Packets grow; Stop ends the stream.
        function test_streamToReceiver() {
            const view = makeView()
            connectTo(view, "user", "pw")
            const start = button(view, "Start")
            const stop = button(view, "Stop")
            verify(!stop.enabled)
            mouseClick(start)
            verify(client().corrections.process)
            verify(!start.enabled && stop.enabled)
            const params = Find.item(view, o => o.margin === 2 && ("enabled" in o) && o.parent === view)
            verify(!params.enabled, "the editors are locked")
            // The caster took the request once the receiver is switched.
            tryVerify(() => peer.count("$Spm$SET,SPM,RTCMV3\r\n") === 1, 5000)
            wait(200)
            const data = payload(7)
            verify(caster.feed(data))
            tryVerify(() => peer.correctionData().length >= data.length, 5000, "the corrections arrive")
            compare(peer.correctionData(), data)
            verify(peer.correctionFramesValid())
            tryVerify(() => client().corrections.bytes === 3000, 5000)
            compare(valueOf(view, "Size"), Qt.locale().formattedDataSize(3000, 2, Locale.DataSizeTraditionalFormat))
            verify(Number(valueOf(view, "Packets")) >= 3, valueOf(view, "Packets"))
            verify(valueOf(view, "Last Date (Local)").length > 0)
            verify(root.mainModel.errors.every(e => e === ""), root.mainModel.errors)

            mouseClick(stop)
            tryVerify(() => !client().corrections.process, 5000, "the stream ends")
            verify(start.enabled && !stop.enabled && params.enabled)
            const received = peer.correctionData()
            caster.feed(payload(9))
            wait(500)
            compare(peer.correctionData(), received)
            compare(valueOf(view, "Size"), Qt.locale().formattedDataSize(3000, 2, Locale.DataSizeTraditionalFormat))
        }

        // A live switch while the stream runs, as the program switches
        // (its language settings' model), there and back and there again:
        // the status line's text, a view's, shows in the language shown,
        // and nothing clears the line; the running section stays as it was.
        function test_statusTextFollowsTheSwitchWhileStreaming_data() {
            return [
                { tag: "no response", context: "Bluetooth", source: "There is no response from the receiver",
                  russian: "Приёмник не отвечает" },
                { tag: "refusal", context: "RefStation", source: "The receiver refused the reference station id",
                  russian: "Приёмник отклонил идентификатор базовой станции" },
            ]
        }

        function test_statusTextFollowsTheSwitchWhileStreaming(data) {
            client().expanded = true
            const list = createTemporaryObject(additionalComponent, holder, { tools: peer.razeroModel.tools })
            tryVerify(() => list.item !== null && Find.item(list.item, o => ("modelCors" in o)) !== null)
            const section = Find.item(list.item, o => ("modelCors" in o) && o.model === client())
            client().host = "127.0.0.1"
            client().port = caster.port
            client().login = "user"
            client().password = "pw"
            client().mountPoint = "MP"
            // Start, as its button asks (below the list's fold).
            client().corrections.request()
            verify(client().corrections.process)
            tryVerify(() => peer.count("$Spm$SET,SPM,RTCMV3\r\n") === 1, 5000, "the stream runs")
            root.mainModel.error(qsTranslate(data.context, data.source))
            const shown = root.mainModel.errors.length
            // The status line as the window keeps it: the text it shows, told
            // in the new language after each switch.
            let line = root.mainModel.lastError
            for (const [code, text] of [["ru", data.russian], ["en", data.source], ["ru", data.russian]]) {
                verify(language.select(code), code)
                compare(root.mainModel.errors.slice(shown), [], code + ": nothing took the line's place")
                line = root.mainModel.retranslated(line)
                compare(line, text, code)
                verify(client().corrections.process, code)
            }
            verify(Find.item(list.item, o => ("modelCors" in o) && o.model === client()) === section,
                   "the section stays")
            client().corrections.stop()
            tryVerify(() => !client().corrections.process, 5000)
            verify(language.select("en"))
        }

        // The Tools page left and opened again while the stream runs: the
        // section goes with its list and is made anew over the running
        // client. The status line keeps the text another view put there,
        // and follows the language switch as before.
        function test_statusTextKeptWhenTheSectionIsMadeAnew_data() {
            return test_statusTextFollowsTheSwitchWhileStreaming_data()
        }

        function test_statusTextKeptWhenTheSectionIsMadeAnew(data) {
            client().expanded = true
            let list = createTemporaryObject(additionalComponent, holder, { tools: peer.razeroModel.tools })
            tryVerify(() => list.item !== null && Find.item(list.item, o => ("modelCors" in o)) !== null)
            client().host = "127.0.0.1"
            client().port = caster.port
            client().login = "user"
            client().password = "pw"
            client().mountPoint = "MP"
            client().corrections.request()
            verify(client().corrections.process)
            tryVerify(() => peer.count("$Spm$SET,SPM,RTCMV3\r\n") === 1, 5000, "the stream runs")
            root.mainModel.error(qsTranslate(data.context, data.source))
            const shown = root.mainModel.errors.length
            // The page left: the section goes; the page opened again: a new
            // one over the client that still streams.
            list.destroy()
            tryVerify(() => Find.item(holder, o => ("modelCors" in o)) === null, 5000, "the section gone")
            list = createTemporaryObject(additionalComponent, holder, { tools: peer.razeroModel.tools })
            tryVerify(() => list.item !== null && Find.item(list.item, o => ("modelCors" in o)) !== null)
            const section = Find.item(list.item, o => ("modelCors" in o) && o.model === client())
            verify(section.process, "the new section shows the stream")
            // Whatever the new section does as it is made, it has done.
            wait(300)
            compare(root.mainModel.errors.slice(shown), [], "nothing took the line's place")
            let line = root.mainModel.lastError
            compare(line, data.source)
            for (const [code, text] of [["ru", data.russian], ["en", data.source], ["ru", data.russian]]) {
                verify(language.select(code), code)
                compare(root.mainModel.errors.slice(shown), [], code + ": nothing took the line's place")
                line = root.mainModel.retranslated(line)
                compare(line, text, code)
                verify(client().corrections.process, code)
            }
            client().corrections.stop()
            tryVerify(() => !client().corrections.process, 5000)
            verify(language.select("en"))
        }

        // A refused login: the caster's 401 line on the status line, never
        // the password; the section returns to idle.
        function test_wrongPassword() {
            const view = makeView()
            connectTo(view, "user", "Wr0ngSecret")
            const password = fields(view)[3]
            compare(password.echoMode, TextInput.Password)
            mouseClick(button(view, "Start"))
            tryVerify(() => root.mainModel.lastError.indexOf("401") >= 0, 5000, "the refusal is shown")
            verify(root.mainModel.lastError.startsWith("Ntrip Client: "), root.mainModel.lastError)
            tryVerify(() => !client().corrections.process, 5000)
            for (const text of root.mainModel.errors.concat(root.mainModel.messages, peer.errors))
                verify(text.indexOf("Wr0ngSecret") < 0, text)
            verify(Log.messages.every(m => m.indexOf("Wr0ngSecret") < 0), "not in the log")
            compare(peer.count("$SCOR,"), 0)
        }

        // The port takes 1 to 65535; outside, the message and the model's
        // port again, nothing written.
        function test_portRange_data() {
            return [
                { tag: "above", text: "70000", error: "Port value must be no greater than 65535" },
                { tag: "zero", text: "0", error: "Port value must be no less than 1" }
            ]
        }

        function test_portRange(data) {
            const view = makeView()
            client().port = 2101
            const spy = createTemporaryObject(signalSpy, root, { target: client(), signalName: "portChanged" })
            const port = fields(view)[1]
            port.forceActiveFocus()
            port.selectAll()
            for (const character of data.text)
                keyClick(character)
            compare(root.mainModel.lastError, data.error)
            keyClick(Qt.Key_Return)
            compare(client().port, 2101)
            compare(port.text, "2101")
            compare(spy.count, 0)
            type(port, "2102")
            compare(root.mainModel.lastError, "")
            compare(client().port, 2102)
        }

        // The password row hides its text until the eye is pressed.
        function test_passwordEye() {
            const view = makeView()
            const password = fields(view)[3]
            compare(password.echoMode, TextInput.Password)
            const eye = Find.item(password, o => ("hidden" in o) && o.source !== undefined)
            verify(eye !== null)
            mouseClick(eye)
            compare(password.echoMode, TextInput.Normal)
            mouseClick(eye)
            compare(password.echoMode, TextInput.Password)
        }

        function test_russianTexts() {
            verify(Translations.load("ru"))
            const view = makeView()
            for (const text of ["Старт", "Стоп", "Сервер", "Недавние сервера", "Источник поправок", "Список точек",
                                "Получено"])
                verify(Find.item(view, o => o.text === text) !== null, text)
            for (const name of ["Адрес", "Порт", "Имя", "Пароль", "Точка монтирования", "Размер", "Пакеты",
                                "Время последнего пакета (локальное)"])
                valueOf(view, name)
            for (const name of ["Формат", "Период отправки GGA", "Версия Ntrip"])
                verify(Find.item(view, o => o.name === name && ("stack" in o)) !== null, name)
            const port = fields(view)[1]
            port.forceActiveFocus()
            port.selectAll()
            for (const character of "99999")
                keyClick(character)
            compare(root.mainModel.lastError, "Значение порта не должно превышать 65535")
            // The view's text, kept with its source, follows a switch back.
            Translations.unload()
            compare(root.mainModel.retranslated(root.mainModel.lastError), "Port value must be no greater than 65535")
        }

        // Portrait: the same section in a narrow window; the buttons at a
        // quarter and three quarters of the width, the corrections block as
        // high as its rows.
        function test_portrait() {
            root.mobilePortrait = true
            root.landscape = false
            const view = makeView(400)
            const start = button(view, "Start")
            const stop = button(view, "Stop")
            fuzzyCompare(start.x + start.width / 2, 100, 1)
            fuzzyCompare(stop.x + stop.width / 2, 300, 1)
            compare(stop.y, start.y)
            const corrections = Find.item(view, o => ("modelNmea" in o))
            fuzzyCompare(corrections.height, 316.4, 0.01)
            compare(corrections.width, 396)
            compare(view.height, start.y + start.height)
        }

        Component {
            id: signalSpy
            SignalSpy {}
        }
    }
}
