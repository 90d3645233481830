import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import Kit
import "content/Find.js" as Find
import "content/Settle.js" as Settle
import "receiverParams/Fixture.js" as F
import "content/Fit.js" as Fit
import "content/Shrink.js" as Shrink
import "qrc:/main/Qml/Razero" as Razero

// The receiver parameters page over the real receiver model, fed raw
// receiver frames through the receiver's protocol: what reaches the
// receiver for each page event and user action, and what the page shows
// for the receiver's answers, its refusals and its silence.
Harness {
    id: root

    readonly property int pageParams: Enums.LastActivePage.ReceiverParams
    readonly property var receiver: peer.razeroModel
    readonly property var params: receiver.params
    readonly property string portsRequest: "$PORTS$GET,MSG,LIST\r\n"
    readonly property var measRequests: ["$GET,MSG,GGA\r\n", "$GET,MSG,GST\r\n", "$GET,MSG,VTG\r\n",
        "$GET,MSG,THS\r\n", "$GET,MSG,ZDA\r\n", "$GET,MSG,MMB\r\n", "$GET,MSG,MTA\r\n", "$GET,MSG,MHU\r\n",
        "$WEATHR$GET,WEATHER\r\n", "$MAGNET$GET,MAGNETIC\r\n"]
    readonly property string noResponse: "There is no response from the receiver"
    readonly property string notLatin1:
        "The value holds characters the receiver cannot take (Latin-1 only) and was not sent"

    ReceiverPeer { id: peer; link: "fed" }

    Component {
        id: pageComponent
        Razero.ReceiverParams {}
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    TestCase {
        id: test
        name: "ReceiverParams"
        when: windowShown

        function init() {
            root.reset()
            peer.reset()
            peer.attach(root.mainModel)
            root.communicationModel.razeroModel = peer.razeroModel
            // The receiver answers the measurements the page keeps asking
            // for: a periodic read waits for its answer before the reads
            // after it go out.
            for (const name of ["GGA", "GST", "VTG", "THS", "ZDA", "MMB", "MTA", "MHU", "GSA"])
                peer.answerSentence("$GET,MSG," + name + "\r\n", "GP" + name + ",")
            peer.script("$WEATHR$GET,WEATHER\r\n", "WEATHR", "ANS,CMD,FAILED")
            peer.script("$MAGNET$GET,MAGNETIC\r\n", "MAGNET", "ANS,CMD,FAILED")
            // A receiver answers every read, the ports table too (a row that
            // reads it scripts its own table).
            peer.script(root.portsRequest, "PORTS", "ANS,CMD,FAILED")
        }

        function cleanup() {
            root.mainModel.disconnectDevice()
            peer.attach(null)
            // The harness's own size, for a test that made the window smaller.
            root.width = 1001
            root.height = 700
        }

        function makePage(connected) {
            root.modelMainToolbar.lastActivePage = root.pageParams
            if (connected !== false)
                root.mainModel.connectDevice()
            const page = createTemporaryObject(pageComponent, root.contentItem)
            verify(page !== null)
            waitForRendering(page)
            return page
        }

        function sent(line) {
            return peer.sentCount(line) > 0
        }

        // Waits until done() holds, for at most ms of the program's own time
        // (the clock less what it waited for a processor, peer.ownTime()):
        // a loaded machine slows the program's replies on the clock, not in
        // its own time.
        function waitOwn(done, ms, message) {
            const start = peer.ownTime()
            while (!done() && peer.ownTime() - start < ms)
                wait(10)
            verify(done(), message)
        }

        // A read waits for a place while the page's reads before it are out:
        // at most until the turns' longest time-out.
        function waitSent(line, ms) {
            waitOwn(() => test.sent(line), ms === undefined ? 3000 : ms, "sent " + JSON.stringify(line))
        }

        function lines(prefix) {
            return peer.sent.filter(l => l.startsWith(prefix))
        }

        // What went out besides the page's own polling of its measurements,
        // its port list and the statuses of sections left open, which come
        // round every few seconds and may fall inside any action on a slow
        // machine.
        function acted() {
            const polls = ["$GET,MSG,", "$WEATHR$", "$MAGNET$", "$PrtTcp$GET,", "$EthSts$GET,", "$WfSts$GET,",
                           "$BATTR$GET,", "$BtStat$GET,"]
            return peer.sent.filter(l => l !== root.portsRequest && !polls.some(p => l.startsWith(p)))
        }

        // Opens the section titled `title` by its title bar; returns the
        // section's root.
        function open(page, title, model) {
            const bar = F.titleBar(page, title, Find)
            verify(bar !== null, "title bar " + title)
            // The lists lay out their rows and the sections opened before
            // first; a bar that moved all the same is clicked again where it
            // stands now.
            for (let attempt = 0; attempt < 3 && !model.expanded; ++attempt) {
                verify(Settle.steady(test, bar), "title bar " + title + " laid out")
                inSight(bar)
                click(bar)
                for (let waited = 0; waited < 2000 && !model.expanded; waited += 50)
                    wait(50)
            }
            verify(model.expanded)
            const section = F.section(page, model, Find)
            verify(section !== null, "section " + title)
            tryCompare(section, "expanded", true)
            // The row grows with a short animation.
            verify(Settle.steady(test, section), "section " + title + " laid out")
            return section
        }

        // Clicks `item` once it stands still where the click reaches it.
        function click(item) {
            verify(item !== null, "an item to click")
            verify(Settle.clickable(test, item), "still where a click reaches it: " + item)
            mouseClick(item)
        }

        // Lets the lists around `bar` finish laying out, then scrolls the
        // nearest one so that the whole bar is in sight: sections left open
        // above it may have pushed it out of the view.
        function inSight(bar) {
            let view = null
            for (let p = bar.parent; p; p = p.parent) {
                waitForItemPolished(p)
                if (view === null && ("contentY" in p) && ("contentHeight" in p))
                    view = p
            }
            if (view === null)
                return
            const y = bar.mapToItem(view.contentItem, 0, 0).y
            if (y < view.contentY || y + bar.height > view.contentY + view.height)
                view.contentY = Math.min(y, view.originY + Math.max(0, view.contentHeight - view.height))
        }

        function close(page, title, model) {
            const bar = F.titleBar(page, title, Find)
            if (model.expanded)
                click(bar)
            tryVerify(() => !model.expanded)
            verify(Settle.steady(test, bar), "section " + title + " closed")
        }

        // Types `text` into `field` as the user would and commits it.
        function typeIn(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            if (text === "")
                keyClick(Qt.Key_Delete)
            for (const c of text) {
                // The key table of the test library knows ASCII only.
                if (c.charCodeAt(0) < 128)
                    keyClick(c)
                else
                    field.insert(field.cursorPosition, c)
            }
            keyClick(Qt.Key_Return)
        }

        // The stack of the Parameters panel holding `section`.
        function stackOf(page, section) {
            return Find.item(page, o => ("depth" in o) && ("initialItem" in o)
                                        && Find.item(o, x => x === section) !== null)
        }

        // Until the stack shows `depth` pages and its transition is over.
        function settle(stack, depth) {
            tryCompare(stack, "depth", depth)
            tryCompare(stack, "busy", false)
            waitForRendering(stack)
        }

        function shown(item, text) {
            return F.texts(item, text, Find).length > 0
        }

        // --- paging of the whole page

        function test_pageRequestsAndLeaving() {
            // When each list request went out, on the clock and in the
            // program's own time, timed as it goes.
            const asked = []
            const note = () => {
                if (peer.sentCount(root.portsRequest) > asked.length)
                    asked.push({ clock: Date.now(), own: peer.ownTime() })
            }
            peer.sentChanged.connect(note)
            // Each list read answered: the next one goes a period later.
            peer.script(root.portsRequest, "PORTS", "GGA,VTG\r\n1,COM1:1,0,0\r\n")
            const page = makePage()
            waitSent(root.portsRequest)
            for (const line of root.measRequests)
                waitSent(line)
            waitOwn(() => peer.sentCount(root.portsRequest) >= 3, 10000, "the list asked again, twice")
            peer.sentChanged.disconnect(note)
            // Never before its period on the clock (a coarse timer may fire
            // up to 5 % early) ...
            const onClock = asked.map(a => a.clock - asked[0].clock)
            verify(onClock[1] >= 2850 && onClock[2] >= 5700, "every 3 s at the earliest: " + onClock)
            // ... and not a period later than that in the program's own time,
            // once the page is made (a loaded machine may keep the program
            // waiting for a processor for seconds, and a request with it).
            const own = asked[2].own - asked[1].own
            verify(own < 4000, "about 3 s of the program's own time: " + own)

            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            peer.clearSent()
            wait(3300)
            compare(peer.sentCount(root.portsRequest), 0)
            for (const line of root.measRequests)
                compare(peer.sentCount(line), 0, line)

            // Back on the page: asked at once again.
            root.modelMainToolbar.lastActivePage = root.pageParams
            waitSent(root.portsRequest)
            waitSent("$GET,MSG,GGA\r\n")
        }

        // Expanded status sections stop polling when the page is left, also
        // a Tcp section scrolled out of view (its view gone).
        function test_leavingStopsStatusSectionsOutOfView() {
            root.params.tcp.expanded = true
            root.params.battery.expanded = true
            const page = makePage()
            waitSent("$PrtTcp$GET,PORT,IP\r\n")
            waitSent("$BATTR$GET,BATTERY\r\n")
            // Tall sections above push Tcp and Battery far below the view.
            open(page, "WiFi", root.params.wifi)
            open(page, "Ethernet", root.params.ethernet)
            open(page, "Rover", root.params.rover)
            open(page, "Reference Station", root.params.refStation)
            open(page, "Messages", root.params.messages)
            const list = Find.item(page, o => o.count === 12 && ("cacheBuffer" in o))
            list.cacheBuffer = 0
            list.contentY = 0
            list.forceLayout()
            waitOwn(() => F.section(page, root.params.tcp, Find) === null, 2000, "Tcp view dropped")
            verify(root.params.tcp.expanded)

            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            peer.clearSent()
            wait(5300)
            for (const prefix of ["$PrtTcp$", "$BATTR$", "$PORTS$", "$GET,MSG,", "$WfSts$", "$EthSts$", "$WEATHR$"])
                compare(lines(prefix), [], prefix)
        }

        function test_collapsingStopsPolling_data() {
            return [
                { tag: "Tcp, 5 s", title: "Tcp", model: "tcp", line: "$PrtTcp$GET,PORT,IP\r\n", period: 5000 },
                { tag: "Ethernet, 1 s", title: "Ethernet", model: "ethernet", line: "$EthSts$GET,ETH,STATUS\r\n", period: 1000 },
                { tag: "WiFi, 1 s", title: "WiFi", model: "wifi", line: "$WfSts$GET,WIFI,STATUS\r\n", period: 1000 },
                { tag: "Battery, 2 s", title: "Battery", model: "battery", line: "$BATTR$GET,BATTERY\r\n", period: 2000 },
            ]
        }

        function test_collapsingStopsPolling(data) {
            // Each status read answered (a refusal ends it too): the next
            // one goes a period later.
            const id = data.line.substring(1, data.line.indexOf("$", 1))
            peer.script(data.line, id, "ANS,CMD,FAILED")
            const page = makePage()
            const model = root.params[data.model]
            verify(!sent(data.line))
            open(page, data.title, model)
            waitSent(data.line)
            waitOwn(() => peer.sentCount(data.line) >= 2, data.period + 1000, "polled")
            close(page, data.title, model)
            peer.clearSent()
            wait(data.period + 300)
            compare(peer.sentCount(data.line), 0)
        }

        function test_disconnectionStopsAll() {
            for (const name of ["tcp", "ethernet", "wifi", "battery", "bluetooth"])
                root.params[name].expanded = true
            // Five status reads take turns: each is answered.
            for (const line of ["$PrtTcp$GET,PORT,IP\r\n", "$EthSts$GET,ETH,STATUS\r\n", "$WfSts$GET,WIFI,STATUS\r\n",
                                "$BATTR$GET,BATTERY\r\n", "$BtStat$GET,BT,STATUS\r\n"])
                peer.script(line, line.substring(1, line.indexOf("$", 1)), "ANS,CMD,FAILED")
            makePage()
            waitSent("$PrtTcp$GET,PORT,IP\r\n")
            waitSent("$EthSts$GET,ETH,STATUS\r\n")
            waitSent("$WfSts$GET,WIFI,STATUS\r\n")
            waitSent("$BATTR$GET,BATTERY\r\n")
            waitSent("$BtStat$GET,BT,STATUS\r\n")
            root.mainModel.disconnectDevice()
            peer.clearSent()
            wait(5300)
            compare(peer.sent, [])
        }

        // --- message outputs

        function test_messageOutputs() {
            const page = makePage()
            waitSent(root.portsRequest)
            peer.sendFrame("PORTS", "MSG,LIST",
                        "GGA,VTG,GLL,ZDA,GSA,GSV,RMC,PRF,RT3_1001,RT3_1002,RT3_1003,RT3_1004,RT3_1005\r\n"
                        + "1,COM1:1,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
                        + "2,WEB:0,0,0,0,0,0,0,0,0,0,0,0,1\r\n")
            const bar = port => {
                const title = Find.item(page, o => o.objectName === "portTitle" && o.text === port && o.visible)
                return title ? title.parent : null
            }
            tryVerify(() => bar("WEB") !== null, 2000, "two port bars")
            const com1 = bar("COM1")
            const web = bar("WEB")
            const gga = Find.item(page, o => o.message === "GGA")
            const rt3 = Find.item(page, o => o.message === "RT3_1005")
            verify(com1 && web && gga && rt3)
            const switchOf = item => Find.item(item, o => "switchCheckedHandleColor" in o)
            verify(switchOf(com1).visible)
            verify(!switchOf(web).visible, "WEB has no port switch")
            verify(switchOf(gga).visible)
            verify(!switchOf(rt3).visible, "WEB outputs have no switch")
            compare(gga.period, "1")
            // The period columns line up, with or without a switch.
            const periodX = row => Find.item(row, o => o.text === row.period).mapToItem(page, 0, 0).x
            compare(periodX(rt3), periodX(gga))

            peer.clearSent()
            click(switchOf(gga))
            compare(acted(), ["$MsgOff$SET,PORT,COM1,MSG,GGA\r\n"])
            verify(!switchOf(gga).checked)
            click(switchOf(com1))
            compare(acted(), ["$MsgOff$SET,PORT,COM1,MSG,GGA\r\n", "$PrtOff$SET,PORT,COM1,MSG,ALL\r\n"])
        }

        // The port titles over the rows of each port, and the port each
        // title switch turns off, over five refreshes in which the receiver
        // changes the order and the number of its outputs: the list reuses
        // its title bars for other ports.
        function test_portTitlesFollowTheRows() {
            const names = ["GGA", "VTG", "GLL", "ZDA", "GSA", "GSV", "RMC"]
            const tables = [
                [["P1", ["GGA", "VTG"]], ["P2", ["GGA"]], ["BT", ["ZDA"]], ["FILE", ["GGA", "GSA"]], ["WEB", ["RMC"]]],
                [["FILE", ["GGA"]], ["WEB", ["GGA", "VTG"]], ["P1", ["ZDA"]]],
                [["BT", ["GGA", "VTG", "GLL"]], ["P2", ["GGA"]]],
                [["WEB", ["GGA"]], ["P1", ["GGA"]], ["P2", ["VTG"]], ["BT", ["GGA"]], ["FILE", ["ZDA", "GSA"]]],
                [["P2", ["GGA", "VTG", "GLL", "ZDA"]], ["FILE", ["GGA"]], ["P1", ["RMC"]]],
            ]
            Log.clear()
            const page = makePage()
            waitSent(root.portsRequest)
            const list = Find.item(page, o => o.section !== undefined && o.section.property === "port")
            verify(list !== null)
            const yIn = item => item.mapToItem(list.contentItem, 0, 0).y
            for (let t = 0; t < tables.length; ++t) {
                const table = tables[t]
                // The outputs as the model lists them: port by port.
                const ports = []
                let body = names.join(",") + "\r\n"
                table.forEach(([port, messages], i) => {
                    body += (i + 1) + "," + port + ":"
                            + names.map(n => messages.indexOf(n) >= 0 ? "1" : "0").join(",") + "\r\n"
                    messages.forEach(() => ports.push(port))
                })
                if (t > 0) {
                    peer.clearSent()
                    root.receiver.ports.update()
                    waitSent(root.portsRequest)
                }
                peer.sendFrame("PORTS", "MSG,LIST", body)
                tryCompare(list, "count", ports.length)
                list.forceLayout()
                waitForRendering(list)
                const titles = Find.all(list, o => o.objectName === "portTitle" && o.visible)
                                   .sort((a, b) => yIn(a) - yIn(b))
                compare(titles.map(o => o.text), table.map(([port]) => port), "refresh " + (t + 1))
                const rows = Find.all(list, o => ("message" in o) && ("period" in o) && ("switched" in o) && o.visible)
                compare(rows.length, ports.length)
                for (const row of rows) {
                    const above = titles.filter(o => yIn(o) < yIn(row)).pop()
                    compare(above.text, ports[row.index],
                            "refresh " + (t + 1) + ": the title over " + row.message + " of " + ports[row.index])
                }
                // Each title switch turns off the port it names.
                peer.clearSent()
                const expected = []
                for (const title of titles) {
                    const toggle = Find.item(title.parent, o => o.objectName === "portSwitch")
                    compare(toggle.visible, title.text !== "WEB")
                    if (!toggle.visible)
                        continue
                    if (!toggle.checked)
                        toggle.checked = true
                    click(toggle)
                    expected.push("$PrtOff$SET,PORT," + title.text + ",MSG,ALL\r\n")
                }
                compare(acted(), expected, "refresh " + (t + 1))
            }
            compare(Log.messages.filter(m => m.indexOf("[err]") >= 0), [])
        }

        // What is wrong with the port title bars of `list` for the outputs
        // `table` ([port, [messages]] in the receiver's order), or "": the
        // first row of every port that the list shows stands right under a
        // bar that names its port, with the switch that turns the port off
        // (none for WEB), switched on, and every row shown stands under the
        // bar of its own port. (Rows the list keeps made below what it
        // shows may wait for their bars until they scroll into sight.)
        function portBarFaults(list, table) {
            const yIn = item => item.mapToItem(list.contentItem, 0, 0).y
            const ports = []
            table.forEach(([port, messages]) => messages.forEach(() => ports.push(port)))
            const titles = Find.all(list, o => o.objectName === "portTitle" && o.visible)
                               .sort((a, b) => yIn(a) - yIn(b))
            const inSight = item => yIn(item) < list.contentY + list.height && yIn(item) + item.height > list.contentY
            const rows = Find.all(list, o => ("message" in o) && ("period" in o) && ("switched" in o) && o.visible
                                             && inSight(o))
                             .sort((a, b) => a.index - b.index)
            if (rows.length === 0)
                return "no rows"
            let firsts = 0
            for (const row of rows) {
                const above = titles.filter(o => yIn(o) < yIn(row)).pop()
                const port = ports[row.index]
                if (row.index === 0 || ports[row.index - 1] !== port) {
                    ++firsts
                    if (!above || above.text !== port || Math.abs(yIn(above.parent) + above.parent.height - yIn(row)) > 1)
                        return row.message + " of " + port + " under " + (above ? above.text : "no bar")
                } else if (above && above.text !== port) {
                    return row.message + " of " + port + " under " + above.text
                }
            }
            // One bar a port, in the receiver's order (a bar at the foot of
            // the list may stand over a row not in sight yet).
            const names = titles.map(o => o.text)
            const order = table.map(([port]) => port)
            if (names.length < firsts || names.some((name, i) => i > 0 && order.indexOf(name) <= order.indexOf(names[i - 1])))
                return names.length + " bars over " + firsts + " ports: " + JSON.stringify(names)
            for (const title of titles) {
                const toggle = Find.item(title.parent, o => o.objectName === "portSwitch")
                if (toggle.visible !== (title.text !== "WEB") || !toggle.checked)
                    return "the switch of " + title.text
            }
            return ""
        }

        // The faults of the bars once the list has laid out what it shows
        // (a loaded machine lays out rows that come into sight a frame or
        // more later), or the faults that stay.
        function settledBarFaults(list, table) {
            let fault = portBarFaults(list, table)
            for (let waited = 0; fault !== "" && waited < 5000; waited += 50) {
                wait(50)
                fault = portBarFaults(list, table)
            }
            return fault
        }

        function test_portBarsAfterResizes_data() {
            return [{ tag: "English", language: "en" }, { tag: "Russian", language: "ru" }]
        }

        // The window resized between the desktop's sizes while the table is
        // read again every few seconds: each port keeps its title bar and
        // its switch over its rows, whether a resize lands while a read is
        // out (the receiver has not answered yet) or between two reads.
        function test_portBarsAfterResizes(data) {
            const table = [["P1", ["GGA", "GSA", "RMC", "GST"]], ["P2", ["GGA", "GSV"]], ["BT", ["GGA"]],
                           ["FILE", ["GGA", "ZDA"]], ["WEB", ["RMC"]]]
            const names = ["GGA", "VTG", "GLL", "ZDA", "GSA", "GSV", "RMC"]
            const gst = "RT3_1001,RT3_1002,RT3_1003,RT3_1004,RT3_1005,RT3_1006,RT3_1008,RT3_1009,RT3_1010,"
                        + "RT3_1012,RT3_1019,RT3_1020,RT3_1033,RT3_1042,RT3_1044,RT3_1045,RT3_1046,RT3_1073,RT3_1074,"
                        + "RT3_1075,RT3_1077,RT3_1083,RT3_1084,RT3_1085,RT3_1087,RT3_1093,RT3_1094,RT3_1095,RT3_1097,"
                        + "RT3_1103,RT3_1104,RT3_1105,RT3_1107,RT3_1113,RT3_1114,RT3_1115,RT3_1117,RT3_1123,RT3_1124,"
                        + "RT3_1125,RT3_1127,RT3_1230,REF,PSTAT,GST"
            const all = names.concat(["PRF"]).concat(gst.split(","))
            let body = all.join(",") + "\r\n"
            table.forEach(([port, messages], i) => {
                body += (i + 1) + "," + port + ":" + all.map(n => messages.indexOf(n) >= 0 ? "1" : "0").join(",")
                        + "\r\n"
            })
            // Each a size other than the one before.
            const sizes = [[800, 600], [640, 480], [1024, 768], [640, 480], [800, 600], [1024, 768], [800, 600],
                           [640, 480], [800, 600], [1024, 768]]
            if (data.language === "ru")
                Translations.load("ru")
            root.width = 1024
            root.height = 768 - 120
            const refreshed = createTemporaryObject(signalSpy, root,
                                                    { target: root.receiver.ports, signalName: "refreshed" })
            // The receiver answers every read at once, but the one a resize
            // lands in while it is out.
            peer.script(root.portsRequest, "PORTS", body)
            const page = makePage()
            const list = Find.item(page, o => o.section !== undefined && o.section.property === "port")
            verify(list !== null)
            tryCompare(list, "count", 10)
            waitForRendering(list)
            compare(settledBarFaults(list, table), "", "before any resize")
            const lost = []
            let resizes = 0
            for (const during of [true, false]) {
                for (const size of sizes) {
                    const at = (during ? "while the table is read, " : "between reads, ") + size[0] + " x " + size[1]
                    if (during)
                        peer.script(root.portsRequest, "PORTS", "")
                    // Read again now.
                    const asked = peer.sentCount(root.portsRequest)
                    const before = refreshed.count
                    root.receiver.ports.update()
                    tryVerify(() => peer.sentCount(root.portsRequest) > asked, 10000, at + ": asked")
                    if (!during)
                        tryVerify(() => refreshed.count > before, 10000, at + ": answered")
                    root.width = size[0]
                    root.height = size[1] - 120
                    ++resizes
                    for (let p = list; p; p = p.parent)
                        waitForItemPolished(p)
                    if (during) {
                        peer.script(root.portsRequest, "PORTS", body)
                        peer.sendFrame("PORTS", "MSG,LIST", body)
                        tryVerify(() => refreshed.count > before, 10000, at + ": answered")
                    }
                    tryCompare(list, "count", 10, 10000, at + ": the table read")
                    waitForItemPolished(list)
                    waitForRendering(list)
                    const fault = settledBarFaults(list, table)
                    if (fault !== "")
                        lost.push(at + ": " + fault)
                }
            }
            Translations.unload()
            // The spy lets go of the model, which outlives it: a spy keeps
            // its connection after it is gone, and the model tells its views
            // of every disconnection (the next test's among them).
            refreshed.target = null
            compare(lost, [], lost.length + " of " + resizes + " resizes")
        }

        // --- antenna

        function test_antenna_data() {
            return [
                { tag: "OK", answer: "ok", error: "", reread: false },
                { tag: "FAILED", answer: "failed", error: "Antenna parameters were not set due to incorrent values", reread: true },
                { tag: "silence", answer: "", error: "Antenna parameters were not set due to the lack of response from the receiver", reread: true },
            ]
        }

        function test_antenna(data) {
            const page = makePage()
            const section = open(page, "Antenna", root.params.antenna)
            waitSent("$ANTPAR$GET,ANT,PAR\r\n")
            peer.sendFrame("ANTPAR", "ANT,PAR", "0.250000,DESC,7,SN1")
            const fields = F.fields(section, Find)
            compare(fields.length, 4)
            tryCompare(fields[1], "text", "DESC")
            compare(fields[0].text, "0.25")
            compare(fields[2].text, "7")
            compare(fields[3].text, "SN1")

            peer.clearSent()
            typeIn(fields[0], "1.5")
            compare(acted(), ["$ANTPAR$SET,ANT,PAR,1.500000,DESC,7,SN1\r\n"])
            compare(root.mainModel.messages[root.mainModel.messages.length - 1], "")
            peer.clearSent()
            if (data.answer === "ok")
                peer.confirm("ANTPAR", true)
            else if (data.answer === "failed")
                peer.confirm("ANTPAR", false)
            if (data.error === "") {
                wait(300)
                compare(root.mainModel.errors, [])
            } else {
                tryCompare(root.mainModel, "lastError", data.error, 5000)
            }
            if (data.reread)
                waitSent("$ANTPAR$GET,ANT,PAR\r\n")
            else
                compare(acted(), [])
        }

        function test_antennaRefusals() {
            const page = makePage()
            const section = open(page, "Antenna", root.params.antenna)
            peer.sendFrame("ANTPAR", "ANT,PAR", "0.250000,DESC,7,SN1")
            const fields = F.fields(section, Find)
            tryCompare(fields[1], "text", "DESC")
            peer.clearSent()
            // Out of range: the range text, the model's value back, nothing sent.
            fields[0].forceActiveFocus()
            fields[0].selectAll()
            keyClick("7")
            compare(root.mainModel.lastError, "Heigth must be in the range [0..6.55]")
            compare(fields[0].text, "0.25")
            fields[2].forceActiveFocus()
            fields[2].selectAll()
            keyClick("3")
            keyClick("0")
            keyClick("0")
            compare(root.mainModel.lastError, "Setup ID must be in the range [0..255]")
            compare(fields[2].text, "7")
            // Text outside Latin-1 never reaches the receiver as "?".
            typeIn(fields[1], "Антенна")
            compare(root.mainModel.lastError, root.notLatin1)
            compare(acted(), [])
            // A comma would split the record: refused as well.
            typeIn(fields[3], "S,N")
            compare(acted(), [])
        }

        // The receiver refuses a descriptor; the record read back after it
        // comes while the user types a height: the height typed stays, the
        // descriptor shows the receiver's again, and the height goes out
        // with the receiver's descriptor, not with the refused one.
        function test_antennaReadBackWhileTyping() {
            const page = makePage()
            const section = open(page, "Antenna", root.params.antenna)
            waitSent("$ANTPAR$GET,ANT,PAR\r\n")
            peer.sendFrame("ANTPAR", "ANT,PAR", "0.250000,DESC,7,SN1")
            const fields = F.fields(section, Find)
            tryCompare(fields[1], "text", "DESC")
            peer.clearSent()
            typeIn(fields[1], "D2")
            compare(lines("$ANTPAR$SET"), ["$ANTPAR$SET,ANT,PAR,0.250000,D2,7,SN1\r\n"])
            fields[0].forceActiveFocus()
            fields[0].selectAll()
            keyClick("1")
            const reads = peer.sentCount("$ANTPAR$GET,ANT,PAR\r\n")
            peer.confirm("ANTPAR", false)
            tryVerify(() => peer.sentCount("$ANTPAR$GET,ANT,PAR\r\n") > reads, 10000, "the record read again")
            peer.sendFrame("ANTPAR", "ANT,PAR", "0.250000,DESC,7,SN1")
            tryCompare(fields[1], "text", "DESC")
            compare(fields[0].text, "1", "the read-back leaves the typing alone")
            keyClick(".")
            keyClick("2")
            keyClick(Qt.Key_Return)
            compare(lines("$ANTPAR$SET"), ["$ANTPAR$SET,ANT,PAR,0.250000,D2,7,SN1\r\n",
                                           "$ANTPAR$SET,ANT,PAR,1.200000,DESC,7,SN1\r\n"])
            page.forceActiveFocus()
            compare(lines("$ANTPAR$SET").length, 2)
        }

        // --- Bluetooth and LED

        function test_bluetoothMode_data() {
            return [
                { tag: "OK", answer: "ok", error: "", reread: true },
                { tag: "FAILED", answer: "failed", error: "Could not switch bluetooth mode", reread: true },
                { tag: "silence", answer: "", error: root.noResponse, reread: false },
            ]
        }

        function bluetoothSection(page) {
            const section = open(page, "Bluetooth", root.params.bluetooth)
            waitSent("$BtStat$GET,BT,STATUS\r\n")
            peer.sendFrame("BtStat", "BT,STATUS", "OFF,1,MyRx,1234,AA:BB:CC:DD:EE:FF\r\nIDLE\r\n")
            tryVerify(() => shown(section, "AA:BB:CC:DD:EE:FF"))
            verify(shown(section, "IDLE"))
            return section
        }

        function test_bluetoothMode(data) {
            const page = makePage()
            const section = bluetoothSection(page)
            const toggle = Find.item(section, o => "switchCheckedHandleColor" in o)
            verify(!toggle.checked)
            peer.clearSent()
            click(toggle)
            compare(acted(), ["$BtMode$SET,BT,ON\r\n"])
            verify(toggle.checked)
            peer.clearSent()
            // The section's own status read comes round every five seconds
            // on its timer, which a busy machine can bring up beside the
            // write's time-out, even a few ms before it. A re-read because
            // of the time-out would go out while the program handles the
            // time-out: in the event that shows its error (errorIn).
            let errorIn = -1
            const noteError = () => {
                if (errorIn < 0 && root.mainModel.lastError === data.error)
                    errorIn = peer.currentEvent()
            }
            root.mainModel.errorsChanged.connect(noteError)
            if (data.answer === "ok")
                peer.confirm("BtMode", true)
            else if (data.answer === "failed")
                peer.confirm("BtMode", false)
            if (data.error === "") {
                wait(300)
                compare(root.mainModel.errors, [])
            } else {
                tryCompare(root.mainModel, "lastError", data.error, 5000)
            }
            root.mainModel.errorsChanged.disconnect(noteError)
            if (data.reread) {
                waitSent("$BtStat$GET,BT,STATUS\r\n")
                // The receiver's mode read back: a refused switch returns.
                peer.sendFrame("BtStat", "BT,STATUS", (data.answer === "ok" ? "ON" : "OFF")
                            + ",1,MyRx,1234,AA:BB:CC:DD:EE:FF\r\nIDLE\r\n")
                tryCompare(toggle, "checked", data.answer === "ok")
            } else {
                verify(toggle.checked, "the switch stays where the user put it")
                verify(errorIn >= 0)
                const status = "$BtStat$GET,BT,STATUS\r\n"
                const reads = peer.sentInEvents(status)
                verify(!reads.includes(errorIn), "no re-read with the time-out: status reads in events "
                       + JSON.stringify(reads) + ", the time-out in " + errorIn)
                // Nor one posted to a later event (a queued call, a zero
                // timer): what the time-out posted runs now. The state read
                // and a settings read go out as the same line, but only a
                // settings read asked since takes the mode from the answer:
                // the receiver, still off, answers the first status read
                // after the time-out, the state poll's own at the latest
                // (every five seconds).
                wait(0)
                tryVerify(() => peer.sentInEvents(status).some(event => event > errorIn), 10000,
                          "a status read after the time-out")
                const after = peer.sentInEvents(status).filter(event => event > errorIn)
                peer.sendFrame("BtStat", "BT,STATUS", "OFF,1,MyRx,1234,AA:BB:CC:DD:EE:FF\r\nCONNECTED\r\n")
                tryVerify(() => shown(section, "CONNECTED"), 1000, "the state read after the time-out shown")
                verify(toggle.checked, "no settings read after the time-out: status reads in events "
                       + JSON.stringify(after) + ", the time-out in " + errorIn)
            }
        }

        // A settings read without answer keeps what is shown and says so once.
        function test_bluetoothReadSilence() {
            const page = makePage()
            const section = bluetoothSection(page)
            close(page, "Bluetooth", root.params.bluetooth)
            peer.clearSent()
            open(page, "Bluetooth", root.params.bluetooth)
            waitSent("$BtStat$GET,BT,STATUS\r\n")
            tryCompare(root.mainModel, "lastError", root.noResponse, 20000)
            wait(500)
            compare(root.mainModel.errors.filter(e => e === root.noResponse).length, 1)
            verify(shown(section, "AA:BB:CC:DD:EE:FF"))
            const name = F.fields(section, Find)[0]
            compare(name.text, "MyRx")
        }

        // A settings read without answer, answered again after its time-out:
        // the time-out's text goes, unless another took its place meanwhile.
        function test_bluetoothReadAnsweredAgain_data() {
            return [
                { tag: "answered again", other: "", line: "" },
                { tag: "another text since", other: "Receiver parameters were not read",
                  line: "Receiver parameters were not read" },
            ]
        }

        function test_bluetoothReadAnsweredAgain(data) {
            const page = makePage()
            const section = bluetoothSection(page)
            close(page, "Bluetooth", root.params.bluetooth)
            peer.clearSent()
            open(page, "Bluetooth", root.params.bluetooth)
            waitSent("$BtStat$GET,BT,STATUS\r\n")
            tryCompare(root.mainModel, "lastError", root.noResponse, 20000)
            if (data.other !== "")
                root.mainModel.error(data.other)
            // The read is asked again; the receiver answers it.
            peer.clearSent()
            waitSent("$BtStat$GET,BT,STATUS\r\n", 10000)
            peer.sendFrame("BtStat", "BT,STATUS", "ON,1,RxBack,1234,AA:BB:CC:DD:EE:01\r\nIDLE\r\n")
            tryVerify(() => shown(section, "AA:BB:CC:DD:EE:01"), 5000, "the answer shown")
            tryCompare(root.mainModel, "lastError", data.line, 5000)
            compare(F.fields(section, Find)[0].text, "RxBack")
        }

        // A receiver that answers every command, one at a time, 1500 ms
        // each: the settings read waits behind the page's reads at the
        // receiver longer than its own wait, and is answered. No silence is
        // told while the receiver answers what was asked before it.
        function test_bluetoothSlowReceiver() {
            peer.script(root.portsRequest, "PORTS", "ANS,CMD,FAILED")
            peer.script("$BtStat$GET,BT,STATUS\r\n", "BtStat", "OFF,1,MyRx,1234,AA:BB:CC:DD:EE:FF\r\nIDLE\r\n")
            peer.answerSlowly(1500)
            const page = makePage()
            const section = open(page, "Bluetooth", root.params.bluetooth)
            tryVerify(() => shown(section, "AA:BB:CC:DD:EE:FF"), 20000, "the settings read answered")
            compare(root.mainModel.errors, [])
            compare(F.fields(section, Find)[0].text, "MyRx")
        }

        function test_bluetoothName() {
            const page = makePage()
            const section = bluetoothSection(page)
            const name = F.fields(section, Find)[0]
            compare(name.text, "MyRx")
            peer.clearSent()
            typeIn(name, "Rover 2")
            compare(acted(), ["$BtName$SET,BT,NAME,Rover 2\r\n"])
            peer.confirm("BtName", false)
            tryCompare(root.mainModel, "lastError", "Could not set bluetooth name")
            compare(name.text, "MyRx")
            peer.clearSent()
            typeIn(name, "Ровер")
            compare(root.mainModel.lastError, root.notLatin1)
            compare(acted(), [])
        }

        function test_led() {
            const page = makePage()
            const section = open(page, "LED", root.params.led)
            waitSent("$WRLED$GET,WIRELESS,LEDMODE\r\n")
            peer.sendFrame("WRLED", "WIRELESS,LEDMODE", "BT")
            tryVerify(() => shown(section, "Bluetooth"))
            verify(shown(section, "Wireless"))
            const stack = stackOf(page, section)
            click(Find.item(section, o => o.text === "Bluetooth"))
            settle(stack, 2)
            peer.clearSent()
            const wifi = Find.item(stack.currentItem, o => o.text === "WiFi" && o.visible)
            verify(wifi !== null)
            click(wifi)
            compare(acted(), ["$WRLED$SET,WIRELESS,LEDMODE,WIFI\r\n"])
            settle(stack, 1)
            verify(shown(section, "Bluetooth"), "the choice shows once read back")
            peer.confirm("WRLED", true)
            waitSent("$WRLED$GET,WIRELESS,LEDMODE\r\n")
            peer.sendFrame("WRLED", "WIRELESS,LEDMODE", "WIFI")
            tryVerify(() => shown(section, "WiFi"))
        }

        // The user picks WiFi and, while its verdict is out, the Bluetooth
        // still shown: both go out, in order, and the receiver ends on the
        // last. Picking the one on its way again sends nothing more; after
        // a refusal the one shown is the current one again. A write has its
        // verdict or its time-out within 4 s, which the page's transitions
        // on a loaded machine may outlast: the choice page of the last pick
        // is open before the first pick is written, as the page writes it,
        // and the receiver gives its verdicts right after the last.
        function test_ledChoiceWhileAWriteIsOut_data() {
            return [
                { tag: "back to the one shown", picks: ["WiFi", "Bluetooth"], verdicts: [true, true],
                  sent: ["WIFI", "BT"], holds: "BT", shown: "Bluetooth" },
                { tag: "the one on its way again", picks: ["WiFi", "WiFi"], verdicts: [true],
                  sent: ["WIFI"], holds: "WIFI", shown: "WiFi" },
                { tag: "refused, then the one shown", picks: ["WiFi", "refused", "Bluetooth"], verdicts: [],
                  sent: ["WIFI"], holds: "BT", shown: "Bluetooth" },
            ]
        }

        function test_ledChoiceWhileAWriteIsOut(data) {
            const page = makePage()
            const section = open(page, "LED", root.params.led)
            waitSent("$WRLED$GET,WIRELESS,LEDMODE\r\n")
            peer.sendFrame("WRLED", "WIRELESS,LEDMODE", "BT")
            tryVerify(() => shown(section, "Bluetooth"))
            const stack = stackOf(page, section)
            const wireless = root.params.led.wireless
            click(Find.item(section, o => o.text === "Bluetooth" || o.text === "WiFi"))
            settle(stack, 2)
            const lastPick = data.picks[data.picks.length - 1]
            const last = Find.item(stack.currentItem, o => o.text === lastPick && o.visible)
            verify(last !== null && Settle.clickable(test, last), lastPick + " where a click reaches it")
            peer.clearSent()
            for (const pick of data.picks.slice(0, -1)) {
                if (pick === "refused") {
                    // A verdict that comes after the program passed over
                    // its write (a slow test on a loaded machine) makes it
                    // read the choice again: the receiver still holds BT.
                    peer.script("$WRLED$GET,WIRELESS,LEDMODE\r\n", "WRLED", "BT")
                    peer.confirm("WRLED", false)
                    tryCompare(wireless, "asked", 0)
                    continue
                }
                wireless.index = pick === "WiFi" ? 1 : 0
            }
            mouseClick(last)
            const set = "$WRLED$SET,WIRELESS,LEDMODE,"
            compare(lines(set), data.sent.map(key => set + key + "\r\n"))
            for (const ok of data.verdicts)
                peer.confirm("WRLED", ok)
            settle(stack, 1)
            verify(shown(section, "Bluetooth"), "the choice shows once read back")
            if (data.verdicts.length > 0) {
                waitSent("$WRLED$GET,WIRELESS,LEDMODE\r\n", 10000)
                peer.sendFrame("WRLED", "WIRELESS,LEDMODE", data.holds)
            }
            tryVerify(() => shown(section, data.shown))
            compare(lines(set), data.sent.map(key => set + key + "\r\n"))
        }

        // --- rover

        function test_rover_data() {
            return [
                { tag: "RTCM3 OK", button: "RTCM3", line: "$Spm$SET,SPM,RTCMV3\r\n", ok: true,
                  message: "Rover mode set successfully", error: "" },
                { tag: "RTCM FAILED", button: "RTCM", line: "$Spm$SET,SPM,RTCM\r\n", ok: false,
                  message: "", error: "Rover mode not set due to incorrent values" },
                // Only "ANS,CMD,OK" is a success, not any answer.
                { tag: "RTCM3 other answer", button: "RTCM3", line: "$Spm$SET,SPM,RTCMV3\r\n", ok: "other",
                  message: "", error: "Rover mode not set due to incorrent values" },
                { tag: "CMR", button: "CMR", line: "$Spm$SET,SPM,CMR\r\n", ok: true, message: "Rover mode set successfully", error: "" },
                { tag: "Compass", button: "Compass", line: "$Spm$SET,SPM,COMPASS\r\n", ok: true, message: "Rover mode set successfully", error: "" },
                { tag: "Auto", button: "Auto", line: "$Spm$SET,SPM,AUTO\r\n", ok: true, message: "Rover mode set successfully", error: "" },
                { tag: "Generic", button: "Generic", line: "$Spm$SET,SPM,GENERIC\r\n", ok: true, message: "Rover mode set successfully", error: "" },
            ]
        }

        function test_rover(data) {
            const page = makePage()
            const section = open(page, "Rover", root.params.rover)
            peer.clearSent()
            click(Find.item(section, o => o.text === data.button && ("flat" in o)))
            compare(acted(), [data.line])
            if (data.ok === "other")
                peer.sendFrame("Spm", "SPM", "RTCMV3")
            else
                peer.confirm("Spm", data.ok)
            if (data.message !== "") {
                tryCompare(root.mainModel, "messages", [data.message])
            } else {
                tryCompare(root.mainModel, "lastError", data.error)
                compare(root.mainModel.messages, [])
            }
        }

        // --- Wi-Fi

        function wifiSection(page, status) {
            const section = open(page, "WiFi", root.params.wifi)
            waitSent("$WfSts$GET,WIFI,STATUS\r\n")
            peer.sendFrame("WfSts", "WIFI,STATUS", status)
            return section
        }

        function test_wifiStatus_data() {
            return [
                { tag: "off", body: "OFF\r\nwhatever\r\n", state: "off", chooser: false, red: false },
                { tag: "not connected", body: "ON\r\nNOT CONNECTED\r\n", state: "not connected", chooser: true, red: false },
                { tag: "connected", body: "ON\r\nCONNECTED,1,2,NetA,5,6,7,-61,9,10,192.168.1.7\r\n", state: "connected",
                  chooser: true, red: false, network: "NetA", ip: "192.168.1.7", rssi: "-61" },
                { tag: "unexpected", body: "ON\r\n", state: "", chooser: false, red: true },
            ]
        }

        function test_wifiStatus(data) {
            const page = makePage()
            const section = wifiSection(page, data.body)
            const red = "An unexpected format was detected in the receiver firmware commands."
            tryVerify(() => data.red ? shown(section, red) : shown(section, data.state), 2000)
            if (data.red) {
                tryCompare(section, "height", 150)
                return
            }
            const connect = Find.item(section, o => o.text === "Connect" && ("flat" in o))
            compare(connect.visible, data.chooser)
            if (data.network) {
                verify(shown(section, data.network))
                verify(shown(section, data.ip))
                verify(shown(section, data.rssi))
                verify(shown(section, "10000 - 10006"))
            }
        }

        function test_wifiConnect_data() {
            return [
                { tag: "OK", answer: "ok", error: "" },
                { tag: "FAILED", answer: "failed", error: "WiFi/Connect: failed to set parameter" },
                { tag: "silence", answer: "", error: "WiFi/Connect: there is no response from the receiver" },
            ]
        }

        function test_wifiConnect(data) {
            Log.clear()
            const page = makePage()
            const section = wifiSection(page, "ON\r\nNOT CONNECTED\r\n")
            const connect = Find.item(section, o => o.text === "Connect" && ("flat" in o))
            tryVerify(() => connect.visible)
            verify(!connect.enabled)
            const stack = stackOf(page, section)
            peer.clearSent()
            click(Find.item(section, o => o.text === "Network" && o.visible))
            settle(stack, 2)
            waitSent("$WfNets$GET,WIFI,NETWORKS\r\n")
            verify(shown(stack.currentItem, "Waiting ..."))
            peer.sendFrame("WfNets", "WIFI,NETWORKS", "ON\r\nNetA,-67.8,NetB,x\r\n")
            tryVerify(() => shown(stack.currentItem, "NetA"))
            verify(shown(stack.currentItem, "-67"))
            verify(shown(stack.currentItem, "0"))
            waitForRendering(stack)
            click(Find.item(stack.currentItem, o => o.text === "NetA" && o.visible))
            settle(stack, 1)
            tryVerify(() => shown(section, "NetA"))
            verify(connect.enabled)

            const password = F.fields(section, Find)[0]
            compare(password.echoMode, TextInput.Password)
            verify(password.passwordEye)
            typeIn(password, "pw")
            compare(root.params.wifi.network.password, "pw")
            peer.clearSent()
            click(connect)
            compare(acted(), ["$WfCon$SET,WIFI,CONNECT,NetA,,pw\r\n"])
            if (data.answer === "ok")
                peer.confirm("WfCon", true)
            else if (data.answer === "failed")
                peer.confirm("WfCon", false)
            if (data.error === "") {
                wait(300)
                compare(root.mainModel.errors, [])
            } else {
                tryCompare(root.mainModel, "lastError", data.error, 5000)
            }
            // The password is in no log line, status text or stored setting.
            for (const line of Log.messages)
                verify(line.indexOf("pw") < 0, line)
            for (const text of root.mainModel.errors.concat(root.mainModel.messages))
                verify(text.indexOf("pw") < 0, text)
            verify(peer.settingsText().indexOf("pw") < 0)
        }

        // Closed while it still waits, the networks page stops the request:
        // a late answer fills nothing. Opened again, it asks again.
        function test_wifiNetworksClosedEarly() {
            const page = makePage()
            const section = wifiSection(page, "ON\r\nNOT CONNECTED\r\n")
            tryVerify(() => shown(section, "not connected"))
            const stack = stackOf(page, section)
            const networks = root.params.wifi.networks
            peer.clearSent()
            click(Find.item(section, o => o.text === "Network" && o.visible))
            settle(stack, 2)
            waitSent("$WfNets$GET,WIFI,NETWORKS\r\n")
            keyClick(Qt.Key_Escape)
            settle(stack, 1)
            peer.sendFrame("WfNets", "WIFI,NETWORKS", "ON\r\nNetA,-60\r\n")
            wait(200)
            verify(networks.waitData)
            compare(networks.rowCount(), 0)
            compare(root.mainModel.errors, [])
            peer.clearSent()
            click(Find.item(section, o => o.text === "Network" && o.visible))
            settle(stack, 2)
            waitSent("$WfNets$GET,WIFI,NETWORKS\r\n")
            verify(shown(stack.currentItem, "Waiting ..."))
        }

        function test_wifiPower() {
            const page = makePage()
            const section = wifiSection(page, "ON\r\nNOT CONNECTED\r\n")
            tryVerify(() => shown(section, "not connected"))
            const power = Find.item(section, o => "switchCheckedHandleColor" in o && o.visible)
            tryVerify(() => power.checked)
            peer.clearSent()
            click(power)
            compare(lines("$WfPwr$"), ["$WfPwr$SET,WIFI,POWER,OFF\r\n"])
            peer.confirm("WfPwr", false)
            tryCompare(root.mainModel, "lastError", "WiFi/Power: failed to set parameter")
        }

        // --- message set

        function test_messageSet() {
            const page = makePage()
            const section = open(page, "Messages", root.params.messages)
            const stack = stackOf(page, section)
            const cellHeight = root.modelStyle.size.height.cell
            compare(section.height, 3 * cellHeight)
            verify(shown(section, "< none >"))
            // The port BT2 chosen on its choice page.
            click(Find.item(section, o => o.text === "P1" && o.visible))
            settle(stack, 2)
            const list = Find.item(stack.currentItem, o => o.count === 16)
            list.positionViewAtEnd()
            waitForRendering(stack)
            click(Find.item(stack.currentItem, o => o.text === "BT2" && o.visible))
            settle(stack, 1)
            // Picked in another order than the catalogue's.
            const names = root.params.messages.names
            for (const index of [18, 2, 0])
                names.select(index)
            compare(names.selectedItems, "SA6, GGA, RT3_1005")
            const send = Find.item(section, o => o.text === "Send" && ("flat" in o))
            tryVerify(() => send.visible)
            tryCompare(section, "height", 3 * cellHeight + 10 + send.height)
            peer.clearSent()
            click(send)
            const period = root.params.messages.period
            const p = period.values[period.index]
            compare(acted(), ["$SetMsg$SET,PORT,BT2,MSG,SA6," + p + "\r\n", "$SetMsg$SET,PORT,BT2,MSG,GGA," + p + "\r\n",
                                "$SetMsg$SET,PORT,BT2,MSG,RT3_1005," + p + "\r\n"])
            // Twice pressed, twice sent.
            click(send)
            compare(acted().length, 6)
        }

        // --- reference station

        function refStation(page) {
            const section = open(page, "Reference Station", root.params.refStation)
            waitSent("$RefId$GET,REF,ID\r\n")
            peer.sendFrame("RefId", "REF,ID", "12")
            const id = F.fields(section, Find)[0]
            tryCompare(id, "text", "12")
            return section
        }

        // What the receiver holds after the write shows, also after its
        // time-out; leaving the field then writes nothing more.
        function test_refStationId_data() {
            return [
                { tag: "OK", answer: "ok", error: "", holds: "100" },
                { tag: "FAILED", answer: "failed", error: "The receiver refused the reference station id",
                  holds: "12" },
                { tag: "silence", answer: "", error: root.noResponse, holds: "12" },
            ]
        }

        function test_refStationId(data) {
            const page = makePage()
            const section = refStation(page)
            const id = F.fields(section, Find)[0]
            peer.clearSent()
            typeIn(id, "100")
            compare(lines("$RefId$"), ["$RefId$SET,REF,ID,100\r\n"])
            peer.clearSent()
            if (data.answer === "ok")
                peer.confirm("RefId", true)
            else if (data.answer === "failed")
                peer.confirm("RefId", false)
            if (data.error === "") {
                wait(300)
                compare(root.mainModel.errors, [""])
            } else {
                tryCompare(root.mainModel, "lastError", data.error, 5000)
            }
            if (data.answer === "")
                compare(id.text, "12", "the id shown before the write, at its time-out")
            waitSent("$RefId$GET,REF,ID\r\n")
            peer.sendFrame("RefId", "REF,ID", data.holds)
            tryCompare(id, "text", data.holds)
            peer.clearSent()
            click(id)
            page.forceActiveFocus()
            verify(!id.activeFocus)
            compare(lines("$RefId$SET"), [])
        }

        // A verdict after the write's time-out replaces the time-out's text
        // on the status line: a refusal with its own, an acceptance clears
        // it, unless another text took its place since; the id the receiver
        // holds is read and shown after it.
        function test_refStationIdLateVerdict_data() {
            return [
                { tag: "accepted", accepted: true, other: false, line: "", holds: "100" },
                { tag: "refused", accepted: false, other: false,
                  line: "The receiver refused the reference station id", holds: "12" },
                { tag: "accepted, another text since", accepted: true, other: true,
                  line: "Receiver parameters were not read", holds: "100" },
            ]
        }

        function test_refStationIdLateVerdict(data) {
            const page = makePage()
            const section = refStation(page)
            const id = F.fields(section, Find)[0]
            peer.clearSent()
            typeIn(id, "100")
            compare(lines("$RefId$"), ["$RefId$SET,REF,ID,100\r\n"])
            tryCompare(root.mainModel, "lastError", root.noResponse, 6000)
            if (data.other)
                root.mainModel.error(data.line)
            peer.clearSent()
            peer.confirm("RefId", data.accepted)
            tryCompare(root.mainModel, "lastError", data.line, 5000)
            waitSent("$RefId$GET,REF,ID\r\n")
            peer.sendFrame("RefId", "REF,ID", data.holds)
            tryCompare(id, "text", data.holds)
            compare(root.mainModel.lastError, data.line)
        }

        // The receiver keeps the id written as "100" as "0100", as it read
        // before the write: the field shows what the receiver holds once it
        // is read back, not the text written.
        function test_refStationIdReadBackAsBefore() {
            const page = makePage()
            const section = open(page, "Reference Station", root.params.refStation)
            waitSent("$RefId$GET,REF,ID\r\n")
            peer.sendFrame("RefId", "REF,ID", "0100")
            const id = F.fields(section, Find)[0]
            tryCompare(id, "text", "0100")
            peer.clearSent()
            typeIn(id, "100")
            compare(lines("$RefId$"), ["$RefId$SET,REF,ID,100\r\n"])
            peer.clearSent()
            peer.confirm("RefId", true)
            waitSent("$RefId$GET,REF,ID\r\n", 10000)
            peer.sendFrame("RefId", "REF,ID", "0100")
            tryCompare(id, "text", "0100")
            page.forceActiveFocus()
            compare(lines("$RefId$SET"), [])
        }

        // The receiver answers slowly: a refusal that comes while the user
        // types the next id leaves the typing alone, and what the user
        // typed last is what goes out, as typed. The refusal has been taken
        // once the status line tells it, or, for the id, once the id is read
        // again: a verdict that comes after the program passed over its
        // write (a loaded machine) is read back without a word.
        function test_refusalWhileTyping_data() {
            return [
                { tag: "reference station id", section: "refStation", prefix: "RefId", set: "$RefId$SET,REF,ID,",
                  first: "300", next: "400", reread: "$RefId$GET,REF,ID\r\n" },
                { tag: "Bluetooth name", section: "bluetooth", prefix: "BtName", set: "$BtName$SET,BT,NAME,",
                  first: "Rover", next: "Base", error: "Could not set bluetooth name" },
            ]
        }

        function test_refusalWhileTyping(data) {
            const page = makePage()
            const section = data.section === "refStation" ? refStation(page) : bluetoothSection(page)
            const field = F.fields(section, Find)[0]
            peer.clearSent()
            typeIn(field, data.first)
            compare(lines(data.set), [data.set + data.first + "\r\n"])
            field.selectAll()
            keyClick(data.next[0])
            const reads = data.reread ? peer.sentCount(data.reread) : 0
            peer.confirm(data.prefix, false)
            if (data.reread)
                tryVerify(() => peer.sentCount(data.reread) > reads, 10000, "the id read again")
            else
                tryCompare(root.mainModel, "lastError", data.error, 5000)
            compare(field.text, data.next[0], "the refusal leaves the typing alone")
            verify(field.activeFocus)
            for (const c of data.next.substring(1))
                keyClick(c)
            keyClick(Qt.Key_Return)
            compare(lines(data.set), [data.set + data.first + "\r\n", data.set + data.next + "\r\n"])
        }

        // The answer to a write, and the read after it, land between the
        // user's selection of the field's text (Ctrl+A) and the first key
        // of the next value: the selection stays, and what goes out next is
        // exactly what the user typed, not the value read with the typing
        // after it.
        function test_answerBeforeTheFirstKey_data() {
            return [
                { tag: "reference station id refused", section: "refStation", prefix: "RefId",
                  set: "$RefId$SET,REF,ID,", first: "300", next: "400", accept: false, readBack: "0042" },
                { tag: "reference station id written, read back as the receiver keeps it", section: "refStation",
                  prefix: "RefId", set: "$RefId$SET,REF,ID,", first: "300", next: "400", accept: true,
                  readBack: "0300" },
                { tag: "Bluetooth name refused", section: "bluetooth", prefix: "BtName",
                  set: "$BtName$SET,BT,NAME,", first: "RZONE", next: "RZTWO", accept: false,
                  error: "Could not set bluetooth name" },
            ]
        }

        function test_answerBeforeTheFirstKey(data) {
            const page = makePage()
            const section = data.section === "refStation" ? refStation(page) : bluetoothSection(page)
            const field = F.fields(section, Find)[0]
            peer.clearSent()
            typeIn(field, data.first)
            compare(lines(data.set), [data.set + data.first + "\r\n"])
            keySequence(StandardKey.SelectAll)
            compare(field.selectedText, data.first)
            peer.confirm(data.prefix, data.accept)
            if (data.readBack !== undefined) {
                waitSent("$RefId$GET,REF,ID\r\n", 10000)
                peer.sendFrame("RefId", "REF,ID", data.readBack)
                tryCompare(root.params.refStation.id, "value", data.readBack, 10000, "the id read back")
            } else {
                tryCompare(root.mainModel, "lastError", data.error, 5000)
            }
            compare(field.text, data.first, "the field as the user left it")
            compare(field.selectedText, data.first, "the selection stays")
            for (const c of data.next)
                keyClick(c)
            keyClick(Qt.Key_Return)
            compare(lines(data.set), [data.set + data.first + "\r\n", data.set + data.next + "\r\n"])
        }

        function test_refStationIdRange() {
            const page = makePage()
            const section = refStation(page)
            const id = F.fields(section, Find)[0]
            peer.clearSent()
            id.forceActiveFocus()
            id.selectAll()
            for (const c of "4096")
                keyClick(c)
            compare(root.mainModel.lastError, "Ref Id must be no greater than 4095")
            compare(id.text, "12")
            keyClick(Qt.Key_Return)
            compare(acted(), [])
        }

        function test_refStationPosition() {
            const page = makePage()
            const section = refStation(page)
            const coord = root.params.refStation.position.coord
            coord.lat.direction.index = 0
            coord.lat.degree = 33
            coord.lat.minute = 54
            coord.lat.second = 0
            coord.lat.direction.index = 1
            coord.lon.direction.index = 0
            coord.lon.degree = 70
            coord.lon.minute = 39
            coord.lon.second = 0
            coord.lon.direction.index = 1
            peer.clearSent()
            click(Find.item(section, o => o.text === "Set" && ("flat" in o)))
            const geo = lines("$RefGeo$")
            compare(geo.length, 1, JSON.stringify(peer.sent))
            verify(geo[0].indexOf("REF,GEO,WGS84,33.90000000,S,70.65000000,W,") > 0, geo[0])
            peer.confirm("RefGeo", true)
            tryCompare(root.mainModel, "messages", ["", "Reference Station position has been successfully set"])
        }

        function test_rtcm3ToBt2_data() {
            return [
                { tag: "all confirmed", failed: -1, message: "Messages has been successfully set", error: "" },
                { tag: "one refused", failed: 3, message: "", error: "Unsuccessful attempt to send some messages" },
            ]
        }

        // Eight outputs on BT2, one after the other, each answer matched to
        // its own line; a refusal does not stop the rest.
        function test_rtcm3ToBt2(data) {
            const page = makePage()
            const section = refStation(page)
            peer.clearSent()
            click(Find.item(section, o => o.text === "RTCM3 => BT2" && ("flat" in o)))
            const expected = [["RT3_1006", "10"], ["RT3_1008", "10"], ["RT3_1033", "1"], ["RT3_1075", "1"],
                              ["RT3_1085", "1"], ["RT3_1095", "1"], ["RT3_1125", "1"], ["RT3_1230", "1"]]
            for (let i = 0; i < expected.length; ++i) {
                const line = "$RT3BT" + i + "$SET,PORT,BT2,MSG," + expected[i][0] + "," + expected[i][1] + "\r\n"
                waitSent(line)
                compare(lines("$RT3BT").length, i + 1)
                peer.confirm("RT3BT" + i, i !== data.failed)
            }
            if (data.message !== "")
                tryCompare(root.mainModel, "messages", ["", data.message])
            else
                tryCompare(root.mainModel, "lastError", data.error)
        }

        // --- sensors, battery, Ethernet, lists

        function test_sensors() {
            const page = makePage()
            const section = open(page, "Sensors", root.receiver.meas.sensors)
            compare(F.texts(section, "No Data", Find).length, 2)
            peer.confirm("WEATHR", false)
            peer.sendFrame("MAGNET", "MAGNETIC", "10,1.5,2.5,3.5,4.5,0.1,0.2,0.3,0.4,25.5")
            tryCompare(root.receiver.meas.sensors.magnetic, "valid", true)
            compare(F.texts(section, "No Data", Find).length, 1)
            verify(shown(section, "Bx"))
        }

        function test_battery() {
            const page = makePage()
            const section = open(page, "Battery", root.params.battery)
            waitSent("$BATTR$GET,BATTERY\r\n")
            peer.sendFrame("BATTR", "BATTERY", "Voltage: 8000000\r\nTemperature: 25\r\nCapacity: 90\r\n"
                        + "Full discharge: 3600\r\nDischarge current: 1500\r\nBattery capacity: 6000000\r\nHealth: Good\r\n")
            tryVerify(() => shown(section, "Voltage, V"))
            verify(shown(section, "8"))
            verify(shown(section, "Good"))
            peer.sendFrame("BATTR", "BATTERY", "")
            tryVerify(() => shown(section, "No information"))
            verify(!shown(section, "Voltage, V"))
        }

        function test_ethernet_data() {
            return [
                { tag: "off", body: "OFF\r\n", state: "off", ip: "" },
                { tag: "not connected", body: "ON\r\nNOT CONNECTED\r\n", state: "not connected", ip: "" },
                { tag: "connected", body: "ON\r\nCONNECTED,a,10.0.0.5,b,c\r\n", state: "connected", ip: "10.0.0.5" },
                { tag: "OFF and more", body: "OFF\r\nmore\r\n", state: "", ip: "" },
            ]
        }

        function test_ethernet(data) {
            const page = makePage()
            const section = open(page, "Ethernet", root.params.ethernet)
            waitSent("$EthSts$GET,ETH,STATUS\r\n")
            peer.sendFrame("EthSts", "ETH,STATUS", data.body)
            if (data.state === "") {
                tryVerify(() => shown(section, "An unexpected format was detected in the receiver firmware commands."))
                return
            }
            tryVerify(() => shown(section, data.state))
            compare(shown(section, "IP"), data.ip !== "")
            if (data.ip !== "")
                verify(shown(section, data.ip))
        }

        // The window made smaller from the default, as a user drags it,
        // with device values of real length: every antenna
        // field shows its whole value (the serial number is no negative
        // number, the descriptor keeps its start), the MAC address stays on
        // one line, and a port line keeps its port and its state: whole on
        // one line, or broken after a comma onto a second one, and where it
        // is still too long only its host is cut, in its middle.
        function test_shrunkWindow_data() {
            return [{ tag: "least window", language: "en", width: 640, height: 480 - 120 },
                    { tag: "least window, Russian", language: "ru", width: 640, height: 480 - 120 },
                    { tag: "800 x 600", language: "en", width: 800, height: 600 - 120 },
                    { tag: "800 x 600, Russian", language: "ru", width: 800, height: 600 - 120 },
                    { tag: "1024 x 768, Russian", language: "ru", width: 1024, height: 768 - 120 }]
        }

        // What is wrong with the cell that shows `port` (its host `host`,
        // the one field that may be cut), or "": its text is the line, or
        // the line with the host cut in its middle ("…" in place of its
        // middle), laid out in at most two lines that break after a comma,
        // none wider than the cell, no ellipsis at the end.
        function portLineFault(cell, port, host) {
            const lines = String(cell.text).split("\n")
            const flat = lines.join("")
            if (flat !== port) {
                const at = port.indexOf(host)
                const before = port.substring(0, at)
                const after = port.substring(at + host.length)
                if (!flat.startsWith(before) || !flat.endsWith(after))
                    return "reads " + JSON.stringify(cell.text)
                const shortened = flat.substring(before.length, flat.length - after.length)
                const cut = shortened.indexOf("\u2026")
                if (cut <= 0 || !host.startsWith(shortened.substring(0, cut))
                        || !host.endsWith(shortened.substring(cut + 1)) || cut + 1 === shortened.length)
                    return "the host reads " + JSON.stringify(shortened)
            }
            if (lines.length > 2 || lines.slice(0, -1).some(l => !l.endsWith(",")))
                return "broken inside a field: " + JSON.stringify(cell.text)
            if (cell.truncated)
                return "ends in an ellipsis"
            if (cell.lineCount !== lines.length)
                return cell.lineCount + " lines drawn of " + lines.length
            if (cell.contentWidth > cell.width + 0.5)
                return "runs past its row: " + cell.contentWidth + " px in " + cell.width
            return ""
        }

        function test_shrunkWindow(data) {
            const mac = "00:1E:C0:4A:7B:21"
            // Each line with its host.
            const ports = [["TCP1,SERVER,5000,1,ON", "5000"],
                           ["TCP6,CLIENT,192.168.100.200:5006,0,OFF", "192.168.100.200:5006"],
                           ["P6,CLIENT,caster.example.eu:2101,0,OFF", "caster.example.eu:2101"]]
            const ru = data.language === "ru"
            if (ru)
                Translations.load("ru")
            root.width = 1024
            root.height = 768 - 120
            const page = makePage()
            const antenna = open(page, ru ? "Антенна" : "Antenna", root.params.antenna)
            waitSent("$ANTPAR$GET,ANT,PAR\r\n")
            peer.sendFrame("ANTPAR", "ANT,PAR", "1.250000,RZANT3A    NONE,7,A3-00183")
            const fields = F.fields(antenna, Find)
            tryCompare(fields[3], "text", "A3-00183")
            compare(fields[1].text, "RZANT3A    NONE")
            const bluetooth = open(page, "Bluetooth", root.params.bluetooth)
            waitSent("$BtStat$GET,BT,STATUS\r\n")
            peer.sendFrame("BtStat", "BT,STATUS", "ON,1,RZ-Rover-2316,1234," + mac + "\r\nCONNECTED\r\n")
            tryVerify(() => shown(bluetooth, mac))
            const tcp = open(page, ru ? "TCP" : "Tcp", root.params.tcp)
            waitSent("$PrtTcp$GET,PORT,IP\r\n")
            peer.sendFrame("PrtTcp", "PORT,IP", ports.map(p => p[0]).join("\r\n") + "\r\n")
            const list = Find.item(tcp, o => o instanceof ListView)
            tryCompare(list, "count", ports.length)
            for (const size of [[1024, 768 - 120], [data.width, data.height]]) {
                root.width = size[0]
                root.height = size[1]
                const at = size[0] + " x " + size[1] + ": "
                verify(Settle.steady(test, fields[3]), at + "laid out")
                inSight(F.titleBar(page, ru ? "Антенна" : "Antenna", Find))
                Shrink.shot(test, page, "receiver parameters " + data.tag + " " + size[0])
                inSight(F.titleBar(page, ru ? "TCP" : "Tcp", Find))
                Shrink.shot(test, page, "receiver parameters, ports " + data.tag + " " + size[0])
                for (const field of fields)
                    compare(Fit.scrolled(field), "", at + field.text)
                for (let i = 0; i < fields.length; ++i) {
                    const row = fields[i].parent
                    verify(!Shrink.overlap(row.children[0], fields[i], row, Fit), at + row.children[0].text)
                }
                const address = Shrink.texts(bluetooth, mac, Find)[0]
                compare(address.lineCount, 1, at + "the MAC address on one line")
                tryVerify(() => !address.truncated && address.contentWidth <= address.width + 0.5, 1000,
                       at + "the MAC address whole: " + address.contentWidth + " px in " + address.width)
                waitForRendering(list)
                for (let i = 0; i < ports.length; ++i) {
                    const line = list.itemAtIndex(i)
                    compare(portLineFault(line, ports[i][0], ports[i][1]), "", at + ports[i][0])
                    if (size[0] === 1024)
                        compare(line.text, ports[i][0], at + "whole on one line")
                }
            }
            Translations.unload()
        }

        function test_portLines_data() {
            const out = []
            for (const language of ["en", "ru"])
                for (const size of [[640, 480], [800, 600], [1024, 768]])
                    out.push({ tag: size[0] + " x " + size[1] + " " + language, language: language, width: size[0],
                               height: size[1] - 120 })
            return out
        }

        // The receiver's TCP port lines of real length, the window made
        // smaller from the default and grown back: each keeps its port
        // number and its state, broken after a comma where it needs two
        // lines, only its host cut in its middle where it is longer still;
        // a host of up to 22 characters is cut only at the least window. A
        // type with a blank in it ("NTRIP CLIENT") is one field like any
        // other.
        function test_portLines(data) {
            // Each line with its host.
            const ports = [["TCP1,SERVER,5000,1,ON", "5000"],
                           ["P4,SERVER,5004,0,OFF", "5004"],
                           ["TCP6,CLIENT,192.168.100.200:5006,0,OFF", "192.168.100.200:5006"],
                           ["P6,CLIENT,caster.example.eu:2101,0,OFF", "caster.example.eu:2101"],
                           ["P6,CLIENT,rtk-caster.north-survey-network.example-geo.com,2101,1,ON",
                            "rtk-caster.north-survey-network.example-geo.com"],
                           ["P7,SERVER,192.168.100.254:10001,1,ON", "192.168.100.254:10001"],
                           ["TCP1,CLIENT,rtk.survey-network.example.com:2101,RTCM3_MSM7,P6,1,0",
                            "rtk.survey-network.example.com:2101"],
                           ["P7,NTRIP CLIENT,rtk.example.eu:2101/MUC1,0,OFF", "rtk.example.eu:2101/MUC1"],
                           ["P5,NTRIP CLIENT,rtk-caster.north-survey-network.example-geo.com:2101/MUC1,1,ON",
                            "rtk-caster.north-survey-network.example-geo.com:2101/MUC1"]]
            const ru = data.language === "ru"
            if (ru)
                Translations.load("ru")
            root.width = 1024
            root.height = 768 - 120
            const page = makePage()
            const tcp = open(page, ru ? "TCP" : "Tcp", root.params.tcp)
            waitSent("$PrtTcp$GET,PORT,IP\r\n")
            peer.sendFrame("PrtTcp", "PORT,IP", ports.map(p => p[0]).join("\r\n") + "\r\n")
            const list = Find.item(tcp, o => o instanceof ListView)
            tryCompare(list, "count", ports.length)
            const faults = []
            for (const size of [[data.width, data.height], [1024, 768 - 120]]) {
                root.width = size[0]
                root.height = size[1]
                const at = size[0] + " x " + size[1] + ": "
                verify(Settle.steady(test, list), at + "laid out")
                waitForRendering(list)
                for (let i = 0; i < ports.length; ++i) {
                    const line = list.itemAtIndex(i)
                    const fault = portLineFault(line, ports[i][0], ports[i][1])
                    if (fault !== "")
                        faults.push(at + ports[i][0] + ": " + fault)
                    else if (size[0] >= 800 && ports[i][1].length <= 22 && line.shortened)
                        faults.push(at + ports[i][0] + ": its host cut")
                }
                inSight(F.titleBar(page, ru ? "TCP" : "Tcp", Find))
                Shrink.shot(test, page, "receiver parameters, port lines " + data.tag + " " + size[0])
            }
            Translations.unload()
            compare(faults, [], faults.length + " of " + 2 * ports.length + " port lines")
        }

        // The serial port lines, which read as words, at the default window
        // and a little smaller, in both languages: where a line needs two,
        // it breaks at a blank, never inside a value ("RTS/" "CTS").
        function test_serialLines_data() {
            return [{ tag: "en", language: "en" }, { tag: "ru", language: "ru" }]
        }

        function test_serialLines(data) {
            const lines = ["P1: 115200 baud, 8N1, no flow control",
                           "P3: 115200 baud, 8N1, flow control RTS/CTS",
                           "P2: 57600 baud, 7E2, flow control XON/XOFF, echo off"]
            const ru = data.language === "ru"
            if (ru)
                Translations.load("ru")
            root.width = 1024
            root.height = 768 - 120
            const page = makePage()
            const serial = open(page, ru ? "Последовательный порт" : "Serial Port", root.params.serialPort)
            waitSent("$PrtSer$GET,PORT,SER\r\n")
            peer.sendFrame("PrtSer", "PORT,SER", lines.join("\r\n") + "\r\n")
            const list = Find.item(serial, o => o instanceof ListView)
            tryCompare(list, "count", lines.length)
            const faults = []
            for (const size of [[1024, 768], [900, 675]]) {
                root.width = size[0]
                root.height = size[1] - 120
                verify(Settle.steady(test, list), size[0] + ": laid out")
                waitForRendering(list)
                Shrink.shot(test, page, "receiver parameters, serial lines " + data.tag + " " + size[0])
                for (let i = 0; i < lines.length; ++i) {
                    const row = list.itemAtIndex(i)
                    const parts = row.text.split("\n")
                    if (parts.join(" ") !== lines[i] || row.lineCount !== parts.length || row.truncated)
                        faults.push(size[0] + ": " + JSON.stringify(row.text) + " in " + row.lineCount + " lines"
                                    + (row.truncated ? ", cut" : ""))
                }
            }
            Translations.unload()
            compare(faults, [])
        }

        function test_lists() {
            const page = makePage()
            const tcp = open(page, "Tcp", root.params.tcp)
            waitSent("$PrtTcp$GET,PORT,IP\r\n")
            peer.sendFrame("PrtTcp", "PORT,IP", "TCP1,10000,1,0\r\nTCP2,10001,0,0\r\n")
            tryVerify(() => shown(tcp, "TCP1,10000,1,0"))
            const active = F.texts(tcp, "TCP1,10000,1,0", Find)[0]
            const passive = F.texts(tcp, "TCP2,10001,0,0", Find)[0]
            verify(active.font.bold)
            compare(active.fontShift, 1)
            verify(!passive.font.bold)
            verify(shown(tcp, "Ports"))
            const satellites = open(page, "Satellites", root.params.satellites)
            waitSent("$Rtm$GET,RTM\r\n")
            verify(shown(satellites, "RTCM MSM Mask"))
        }

        // Three lines from the receiver: three rows, one below the other
        // under the header bar, each whole on one line or wrapped onto a
        // second one and cut there.
        function test_listRows_data() {
            return [
                { tag: "Serial Port", model: "serialPort", prefix: "PrtSer", what: "PORT,SER" },
                { tag: "Tcp", model: "tcp", prefix: "PrtTcp", what: "PORT,IP" },
                { tag: "Satellites", model: "satellites", prefix: "Rtm", what: "RTM" }
            ]
        }

        function test_listRows(data) {
            const lines = [
                "P1: 115200, 8N1",
                "P2: 57600, 7E2",
                "P3: 921600 baud, 8N1, hardware flow control, output RTCM3 1005 1074 1084 1094 1124 1230 "
                    + "and NMEA GGA GSA GSV RMC VTG ZDA GST at 10 Hz, input corrections from the radio modem "
                    + "on the second port, echo off, answers with checksums, and much more besides that"
            ]
            const page = makePage()
            const section = open(page, data.tag, root.params[data.model])
            waitSent("$" + data.prefix + "$GET," + data.what + "\r\n")
            peer.sendFrame(data.prefix, data.what, lines.join("\r\n") + "\r\n")
            const list = Find.item(section, o => o instanceof ListView)
            tryCompare(list, "count", 3)
            waitForRendering(list)
            const cell = root.modelStyle.size.height.cell
            const header = list.headerItem
            compare(list.height, header.height + 3 * cell + 4)
            for (let i = 0; i < lines.length; ++i) {
                const row = list.itemAtIndex(i)
                verify(row !== null, "row " + i)
                compare(row.line, lines[i])
                compare(row.text.replace("\n", " "), lines[i], "broken at a blank, if anywhere")
                compare(row.height, cell)
                compare(row.y, header.y + header.height + i * cell, "row " + i + " stands below the one before")
                verify(row.lineCount <= 2, "row " + i + ": " + row.lineCount + " lines")
            }
            for (const i of [0, 1]) {
                compare(list.itemAtIndex(i).lineCount, 1)
                verify(!list.itemAtIndex(i).truncated)
            }
            compare(list.itemAtIndex(2).lineCount, 2)
            verify(list.itemAtIndex(2).truncated)
        }
    }
}
