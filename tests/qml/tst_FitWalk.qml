import QtQuick
import QtTest
import Enums
import Kit
import settings.Model
import communication.Model
import main.Model
import "content/Find.js" as Find
import "content/Fit.js" as Fit
import "content/FitExceptions.js" as FitExceptions

// Every page of every device's view set, in the program's font, in English
// and in Russian, on the desktop window's page area (1024 x 768 less the
// tool bar and the status line), on the page area of the window at its
// least size (640 x 480), opened there or dragged there, and on a phone
// held upright: no text is cut unless its page asks for eliding
// (FitExceptions.js, each naming its text, its fault and its reason), no
// field shows only part of its value, and no two sibling texts or controls
// overlap. The devices report long values: addresses, serial numbers and
// names that must show whole, or end in an ellipsis where their page asks
// for it, never broken across lines. The switch of the
// language reaches every text at once, and back. A shot of every page in
// both languages is left in fit-shots/ of the build folder.
Harness {
    id: root

    // The receiver's and the terminal mode's own models on scripted devices.
    ReceiverPeer { id: receiverPeer; link: "program" }

    // The modem's own models on a scripted modem that reports a full
    // configuration with long values.
    readonly property string modemConfig: [
        "inf,id  RZM-9-ULTRA-LONG-RANGE", "inf,model  RZM-UHF-WLAN-BT-2024", "inf,serialnum  SN-0042-7719-3321-X",
        "inf,verfw  4.12.187-rc3 (2024-05-01)", "inf,verbl  2.3.44-boot", "inf,cpunum  STM32F767ZIT6-0x451",
        "adc,rssi  -71", "adc,ant  1.87", "adc,pwr  12.34", "adc,8v4  8.41",
        "uhf,ser  S-123456789", "uhf,srev  B2", "uhf,pwr  H", "uhf,mode  DUPLEX",
        "uhf,prt  TRIMTALK", "uhf,sbaud  115200", "uhf,baud  9600", "uhf,rx  433.125 MHz",
        "uhf,tx  433.125 MHz", "uhf,flow  410", "uhf,fupp  470", "uhf,supply  on", "blt,mode  slave",
        "blt,passphrase  RZ-M1-SURVEY-BASE", "blt,pin  1234", "blt,destname  base-station-north",
        "net,wlan,mode  ap", "net,wlan,ap,ssid  rz-survey-network", "net,wlan,ap,passphrase  oldpass",
        "net,wlan,auth  wpa2", "route,rx  rs", "route,tx  bt", "led,status  wifi"
    ].join("\t\n")
    property ModemPeer rig: null

    Component {
        id: rigComponent
        ModemPeer {}
    }

    Component {
        id: holderComponent
        Item { anchors.fill: parent }
    }

    // The Jevano model of the views: the strict stand-in, with the two
    // tools that the program has from its own receiver model.
    QtObject {
        id: jevanoModel

        property var standIn: null
        property var tools: null
        readonly property var meas: standIn ? standIn.root.meas : null
        readonly property var dataLink: standIn ? standIn.root.dataLink : null
        readonly property var params: standIn ? standIn.root.params : null
        readonly property var logfile: standIn ? standIn.root.logfile : null
        readonly property var satellites: standIn ? standIn.root.satellites : null
        readonly property var scripts: standIn ? standIn.root.scripts : null
        readonly property var oaf: standIn ? standIn.root.oaf : null
        readonly property var info: standIn ? standIn.root.info : null

        function reset() { standIn.root.reset() }
    }

    QtObject {
        id: jevanoTools

        property var real: null
        readonly property var scatterPlot: real ? real.scatterPlot : null
        readonly property var distToLast: real ? real.distToLast : null
        readonly property var resetReceiver: jevanoModel.standIn ? jevanoModel.standIn.root.tools.resetReceiver : null
    }

    // The communication model as the Jevano and Zavo views see it: the
    // program's own, with the Jevano or Zavo model that it does not have.
    QtObject {
        id: communication

        property var jevanoModel: null
        property var zavoModel: null
        readonly property var connectionModel: receiverPeer.communicationModel ? receiverPeer.communicationModel.connectionModel : null
        readonly property var razeroModel: receiverPeer.communicationModel ? receiverPeer.communicationModel.razeroModel : null
        readonly property var razeroModemModel: receiverPeer.communicationModel ? receiverPeer.communicationModel.razeroModemModel : null
        readonly property var loggingModel: receiverPeer.communicationModel ? receiverPeer.communicationModel.loggingModel : null
        readonly property var terminalModeModel: receiverPeer.communicationModel ? receiverPeer.communicationModel.terminalModeModel : null
    }

    TestCase {
        id: test

        name: "FitWalk"
        when: windowShown

        // The page area of the desktop window at its default size, 1024 x
        // 768, less the tool bar (70) and the status line (50).
        readonly property var desktop: ({ width: 1024, height: 768 - 70 - 50 })
        // The same at the window's least size, 640 x 480.
        readonly property var minimum: ({ width: 640, height: 480 - 70 - 50 })
        readonly property var receiverPages: [Enums.LastActivePage.ReceiverParams, Enums.LastActivePage.Terminal,
                                              Enums.LastActivePage.Satellites, Enums.LastActivePage.Files,
                                              Enums.LastActivePage.Tools]

        // Shots are taken of the first pass in each language only.
        property bool shooting: true
        // Whether the walk checks what it sees, or only opens the sections
        // and lists (before the window is dragged smaller).
        property bool checking: true
        // Whether the window starts at the default size and is dragged to
        // the least one before the walk in each language, as a user does.
        property bool dragged: false
        // The texts the walk lets be cut at the size walked now.
        property var exceptions: FitExceptions.list

        // An exception that does not name its text, its kind of fault and
        // its reason lets nothing through: the walk refuses it.
        function initTestCase() {
            for (const e of FitExceptions.list.concat(FitExceptions.leastWindow))
                compare(Fit.invalid(e), "", "the exception for " + e.path)
        }
        property var faults: []
        property var missed: []

        function init() {
            root.settingsModel = SettingsModel
            root.mainModel = MainModel
            root.communicationModel = CommunicationModel
            root.reset()
            faults = []
            shooting = true
            checking = true
            dragged = false
            missed = []
        }

        function cleanup() {
            if (root.rig)
                root.rig.stop()
            Translations.unload()
            root.width = 1001
            root.height = 700
        }

        // A Razero answer as the receiver frames it.
        function frame(prefix, what, body) {
            const covered = prefix + "$ANS,GET," + what + "," + body.length + "\r\n" + body
            let sum = 0
            for (let i = 0; i < covered.length; ++i)
                sum ^= covered.charCodeAt(i)
            return "$" + covered + "*" + (sum < 16 ? "0" : "") + sum.toString(16).toUpperCase() + "\r\n"
        }

        // The receiver answers what its sections ask with values of real
        // length: an antenna's descriptor and serial number, a Bluetooth
        // name and MAC, port lines, an Ethernet address.
        function scriptReceiver() {
            const answers = [
                ["ANTPAR", "ANT,PAR", "1.234500,RZANT3A         NONE,7,A3-00183-2024-0417"],
                ["BtStat", "BT,STATUS", "ON,1,RZ-RECEIVER-NORTH-BASE-01,1234,00:1E:C0:4A:7B:21\r\nCONNECTED\r\n"],
                ["PrtSer", "PORT,SER", "COM1,115200,8,N,1,RTCM3_MSM7,P2\r\nCOM2,460800,8,N,1,NMEA_GGA_GST_ZDA,P3\r\n"],
                ["PrtTcp", "PORT,IP", "TCP1,CLIENT,rtk.survey-network.example.com:2101,RTCM3_MSM7,P6,1,0\r\n"
                                      + "TCP2,SERVER,192.168.100.254:10001,NMEA_GGA_GST_ZDA,P7,0,0\r\n"],
                ["EthSts", "ETH,STATUS", "ON\r\nCONNECTED,192.168.100.254,255.255.255.0,192.168.100.1\r\n"],
            ]
            for (const [prefix, what, body] of answers)
                receiverPeer.answer("$" + prefix + "$GET," + what + "\r\n", frame(prefix, what, body))
        }

        // The NTRIP clients of the set hold a caster as a user types it: a
        // long host and mount point.
        function typeCaster(set) {
            for (const view of Find.all(set, o => ("modelClient" in o) && o.modelClient
                                                  && ("mountPoint" in o.modelClient))) {
                view.modelClient.host = "caster.survey-network-north.example.com"
                view.modelClient.mountPoint = "RZ_BASE_NORTH_RTCM32_MSM4_LONGNAME"
            }
        }

        // Answers, with long values, what the receiver's pages ask.
        function fillReceiver() {
            receiverPeer.write(frame("IdAll", "ID,ALL", "BRD-7731-A2-PRODUCTION,REV-2.14,RCV-0042-7719-3321,ANT-9X-GEODETIC"))
            receiverPeer.write(frame("VER", "VER", "RZ-1 4.12.187-rc3 (2024-05-01 10:00:00)"))
            receiverPeer.write(frame("WfSts", "WIFI,STATUS", "ON\r\nCONNECTED,1,2,Survey-Office,4,5,6,-67,8,9,192.168.1.140"))
            // Satellites with three-digit azimuths and elevations.
            receiverPeer.sa6("3,12,67,299,45,41,38,0,0,0,U,70,23,188,40,36,0,0,0,0,U,5,8,312,35,30,0,0,0,0,U")
            receiverPeer.write(frame("FCur", "FILE", "YES,LOG_20240501_100000_INDEX_BASE_NORTH.rtcm,1714557600,0,104857600\r\n"))
            receiverPeer.write(frame("FSes", "SESSION", "STOP,1440,LOGFILE,INDEX\r\n"))
            receiverPeer.write(frame("FList", "LIST", "LOG_20240501_100000_INDEX_BASE_NORTH.rtcm,104857600,2024-05-01 10:00:00\r\n"
                                     + "B10,2048,2024-05-01 10:00:00\r\n"))
        }

        function place(size) {
            root.width = size.width
            root.height = size.height
        }

        // The window as the view set sees it: the desktop page area at the
        // default or the least window size, or a phone of 400 x 800 held
        // upright (not landscape) less its tool bar (54 over a receiver or a
        // Jevano, 60 over the others) and the status line (50).
        function layOut(data, phoneToolbar) {
            place(data.portrait ? { width: 400, height: 800 - phoneToolbar - 50 } : data.least ? minimum : desktop)
            dragged = data.dragged === true
            exceptions = FitExceptions.list.concat(data.least || data.dragged ? FitExceptions.leastWindow : [])
            root.mobilePortrait = data.portrait
            root.android = data.portrait
            root.landscape = !data.portrait
        }

        // The language switched as the program switches it: the catalogue,
        // then the views' texts, then the texts the models build.
        function switchLanguage(code) {
            if (code === "en")
                Translations.unload()
            else
                verify(Translations.load(code))
            root.mainModel.appLanguageChanged()
        }

        // The page items of a view set: its children that carry a page
        // (a loader's item for a page loaded by path).
        function pagesOf(set) {
            const found = []
            for (let i = 0; i < set.children.length; ++i) {
                const child = set.children[i]
                const page = child.item !== undefined && child.item !== null && child.item.page !== undefined
                           ? child.item : child
                if (page.page !== undefined)
                    found.push(page)
            }
            return found
        }

        function swipesOf(page) {
            return Find.all(page, o => o.visible && ("setCurrentIndex" in o) && ("interactive" in o)
                                       && ("orientation" in o) && o.count > 1)
        }

        function shoot(item, name) {
            if (!shooting || !checking)
                return
            let saved = false
            item.grabToImage(result => {
                result.saveToFile("fit-shots/" + name + ".png")
                saved = true
            })
            tryVerify(() => saved, 5000, "shot " + name)
        }

        // The place and size of everything the set shows, the scroll
        // positions of its lists and the lines of its texts.
        function geometry(set) {
            const parts = []
            const look = item => {
                if (!item.visible)
                    return
                parts.push(item.x, item.y, item.width, item.height, item.opacity)
                if ("contentY" in item)
                    parts.push(item.contentX, item.contentY, item.contentHeight)
                if (Fit.isText(item))
                    parts.push(item.contentWidth, item.lineCount)
                const kids = item.children || []
                for (let i = 0; i < kids.length; ++i)
                    look(kids[i])
            }
            look(set)
            return parts.join(",")
        }

        // Waits until the layout of the set has settled: a section opening,
        // a list or a tab moving, texts fitting to their new room, answers
        // coming in. Settled is the same geometry over a few frames in a row.
        function settle(set) {
            let last = geometry(set)
            let same = 0
            const start = Date.now()
            while (same < 4 && Date.now() - start < 5000) {
                wait(16)
                const now = geometry(set)
                same = now === last ? same + 1 : 0
                last = now
            }
        }

        // Checks what the set shows now; `where` names it in the report.
        function check(set, where, texts) {
            settle(set)
            if (!checking)
                return
            for (const list of Find.all(set, o => ("titlePointSize" in o) && Fit.shown(o, set))) {
                const drawn = new Set(titlesOf(list).map(t => t.fontInfo.pixelSize))
                if (drawn.size > 1)
                    faults.push(where + ": " + Fit.pathOf(list, set) + " titles drawn at " + Array.from(drawn).join(", ")
                                + " px, not one size")
            }
            for (const f of Fit.faults(set, exceptions))
                faults.push(where + ": " + f.path + " \"" + f.text + "\" " + f.fault + " (" + f.kind + ")")
            for (const t of Fit.texts(set))
                texts.push(Object.assign({ where: where }, t))
        }

        // The title texts of a list of collapsible sections shown now (not
        // those of the lists inside its sections).
        function titlesOf(list) {
            return Find.all(list, o => ("measures" in o) && ("expanded" in o) && ("name" in o)
                                       && o.parent && o.parent.parent === list.contentItem && Fit.shown(o, list))
                    .map(bar => Find.item(bar, o => Fit.isText(o) && o.text === bar.name))
                    .filter(t => t !== null)
        }

        // The window dragged from the default size to the least, in steps,
        // the layout settling at each as the user's drag lets it.
        function drag(set) {
            place(desktop)
            settle(set)
            const steps = 4
            for (let i = 1; i <= steps; ++i) {
                place({ width: Math.round(desktop.width + (minimum.width - desktop.width) * i / steps),
                        height: Math.round(desktop.height + (minimum.height - desktop.height) * i / steps) })
                settle(set)
            }
        }

        // The collapsed sections of the collapsible lists shown now: the
        // roots of their contents, which hold the `expanded` state.
        function collapsedIn(set) {
            const rows = Find.all(set, o => ("entry" in o) && ("expanded" in o) && o.expanded === false
                                            && Fit.shown(o, set))
            const found = []
            for (const row of rows) {
                const loader = Find.item(row, o => ("item" in o) && ("sourceComponent" in o))
                if (loader && loader.item && loader.item.expanded === false)
                    found.push(loader.item)
            }
            return found
        }

        // The lists and flickables shown now that still have content below
        // what they show.
        function scrollable(set) {
            return Find.all(set, o => ("contentY" in o) && ("flickableDirection" in o) && Fit.shown(o, set)
                                      && !Fit.clippedAway(o, set)
                                      && o.contentY + o.height < o.originY + o.contentHeight - 1)
        }

        // Checks the view shown now, opens every collapsed section in it and
        // scrolls its lists down to their ends, checking again at every
        // step; the lists go back to their tops afterwards.
        function sweep(set, where, texts) {
            check(set, where, texts)
            shoot(set, where)
            const moved = []
            const stuck = []
            for (let step = 1; step < 80; ++step) {
                const closed = collapsedIn(set)
                for (const section of closed)
                    section.expanded = true
                const lists = closed.length > 0 ? [] : scrollable(set).filter(l => stuck.indexOf(l) < 0)
                if (closed.length === 0 && lists.length === 0)
                    break
                if (lists.length > 0) {
                    // The innermost first: a list inside a section before
                    // the list of sections.
                    const list = lists[lists.length - 1]
                    const end = list.originY + list.contentHeight - list.height
                    const before = list.contentY
                    list.contentY = Math.min(end, list.contentY + Math.max(20, list.height * 0.7))
                    if (list.contentY === before)
                        stuck.push(list)
                    if (moved.indexOf(list) < 0)
                        moved.push(list)
                }
                check(set, where, texts)
                shoot(set, where + "-s" + step)
            }
            for (const list of moved)
                list.contentY = list.originY
        }

        // Every page, and every tab of a paged page, in the current
        // language, with every section opened; returns the texts seen.
        function walkPages(set, name, language, fill) {
            const texts = []
            for (const page of pagesOf(set)) {
                root.settingsModel.mainToolbar.lastActivePage = page.page
                if (fill)
                    fill()
                settle(set)
                const where = name + "-" + page.page + "-" + language
                const swipes = swipesOf(page)
                if (swipes.length === 0) {
                    sweep(set, where, texts)
                    continue
                }
                const swipe = swipes[0]
                for (let i = 0; i < swipe.count; ++i) {
                    swipe.setCurrentIndex(i)
                    settle(set)
                    // A tab shows something of its own: a text (empty
                    // while its device has not said it) or a text field,
                    // unless it is a list with nothing in it yet
                    // (satellites without a sky).
                    const tab = swipe.contentChildren[i]
                    const emptyList = Find.all(tab, o => ("model" in o) && ("count" in o) && o.count === 0).length > 0
                    const shown = Find.all(tab, o => (Fit.isText(o) || ("placeholderText" in o))
                                                     && Fit.shown(o, tab) && !Fit.clippedAway(o, tab))
                    if (checking && shown.length === 0 && !emptyList)
                        faults.push(where + "-" + i + ": the tab shows nothing")
                    sweep(set, where + "-" + i, texts)
                }
                swipe.setCurrentIndex(0)
            }
            return texts
        }

        // Whether a text reads as English: a word of three small Latin
        // letters and no Cyrillic.
        function english(text) {
            return /[a-z]{3,}/.test(text) && !/[\u0400-\u04FF]/.test(text)
        }

        // Whether a text is a word that a language would translate: Latin
        // letters, no Cyrillic, not on the list of names and values that
        // read the same in both languages.
        function translatable(text) {
            return /[A-Za-z]{2,}/.test(text) && !/[\u0400-\u04FF]/.test(text)
                    && !FitExceptions.sameInBothLanguages(text)
        }

        // The walk in English, the switch to Russian with the views kept,
        // the walk in Russian, and the switch back with the walk again. A
        // text item seen in both languages must have changed with the
        // language, unless it is a name or a value; no text may read as
        // English in Russian or as Russian in English.
        //
        // Where the window is dragged, every page is first opened at the
        // default size with all its sections and lists, and the window is
        // dragged to the least size before the walk in each language (the
        // language switched at the default size).
        function walk(set, name, fill) {
            if (dragged) {
                checking = false
                walkPages(set, name, "open", fill)
                checking = true
                drag(set)
            }
            const englishTexts = walkPages(set, name, "en", fill)
            const englishOf = new Map()
            for (const t of englishTexts)
                englishOf.set(t.item, t.text)
            if (dragged) {
                place(desktop)
                settle(set)
            }
            switchLanguage("ru")
            if (dragged)
                drag(set)
            const russianTexts = walkPages(set, name, "ru", fill)
            for (const t of russianTexts) {
                if (english(t.text) && !FitExceptions.sameInBothLanguages(t.text))
                    missed.push(t.where + ": " + t.path + " \"" + t.text + "\" stays English")
                else if (englishOf.get(t.item) === t.text && translatable(t.text))
                    missed.push(t.where + ": " + t.path + " \"" + t.text + "\" unchanged by the switch")
            }
            switchLanguage("en")
            shooting = false
            const again = walkPages(set, name, "en-again", fill)
            shooting = true
            for (const t of again) {
                if (/[\u0400-\u04FF]/.test(t.text))
                    missed.push(t.where + ": " + t.path + " \"" + t.text + "\" stays Russian")
            }
            verify(englishTexts.length > 0)
            verify(russianTexts.length > 0)
        }

        function report() {
            // A fault seen again further down a list is told once.
            const all = Array.from(new Set(faults.concat(missed)))
            if (all.length > 0)
                fail(all.length + " fault(s):\n" + all.join("\n"))
        }

        function make(file, portrait, parent) {
            const component = Qt.createComponent("qrc:/main/Qml/" + (portrait ? "Android/" : "") + file + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            const set = createTemporaryObject(component, parent || root.contentItem)
            verify(set)
            return set
        }

        // The desktop window at its default size; at its least size from
        // the start (as a window saved that small opens); dragged there from
        // the default size; a phone held upright.
        // The window's connection page beside the set's own pages, shown
        // while it is the page: the new, the last and the recent
        // connections, with the device's information over the last one.
        function addConnectionPage(set, portrait) {
            const component = Qt.createComponent("qrc:/main/Qml/" + (portrait ? "Android/" : "") + "Connection.qml")
            compare(component.status, Component.Ready, component.errorString())
            const page = createTemporaryObject(component, set, { page: Enums.LastActivePage.Connect })
            verify(page)
            page.visible = Qt.binding(() => root.settingsModel.mainToolbar.lastActivePage === Enums.LastActivePage.Connect)
        }

        function sizes_data() {
            return [{ tag: "desktop", portrait: false },
                    { tag: "least", portrait: false, least: true },
                    { tag: "minimum", portrait: false, dragged: true },
                    { tag: "phone", portrait: true }]
        }

        function test_receiver_data() { return sizes_data() }
        function test_receiver(data) {
            layOut(data, 54)
            verify(receiverPeer.start())
            root.settingsModel = receiverPeer.settingsModel
            root.mainModel = receiverPeer.mainModel
            root.communicationModel = receiverPeer.communicationModel
            scriptReceiver()
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            const set = make("Razero", data.portrait)
            addConnectionPage(set, data.portrait)
            walk(set, "receiver-" + data.tag, () => {
                fillReceiver()
                typeCaster(set)
            })
            report()
        }

        function test_modem_data() { return sizes_data() }
        function test_modem(data) {
            layOut(data, 60)
            root.rig = rigComponent.createObject(root)
            const rig = root.rig
            root.communicationModel.razeroModemModel = rig.model
            root.communicationModel.terminalModeModel = rig.terminalMode
            root.communicationModel.connectionModel = { "serialPort": function() { return rig.serial } }
            rig.actAsModem(root.modemConfig)
            verify(rig.openTcp(true))
            verify(rig.waitFound(), "the scripted modem is found")
            root.mainModel.connectDevice()
            tryVerify(() => rig.model.params.uhf.pwr.index === 0, 5000, "configuration read")
            // Changes the user has made and not saved yet, with values of
            // their full length.
            rig.model.params.uhf.rx.value = "438.1250"
            rig.model.params.uhf.tx.value = "438.1250"
            rig.model.params.uhf.pwr.index = 1
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            const set = createTemporaryObject(holderComponent, root.contentItem)
            for (const [file, page] of [["Params", Enums.LastActivePage.ReceiverParams],
                                        ["Tools", Enums.LastActivePage.Tools]]) {
                const path = "qrc:/main/Qml/" + (data.portrait ? "Android/" : "") + "RazeroModem/" + file + ".qml"
                const component = Qt.createComponent(path)
                compare(component.status, Component.Ready, component.errorString())
                verify(component.createObject(set, { "page": page }) !== null)
            }
            walk(set, "modem-" + data.tag)
            report()
        }

        function test_terminalMode_data() { return sizes_data() }
        function test_terminalMode(data) {
            layOut(data, 60)
            verify(receiverPeer.start())
            root.settingsModel = receiverPeer.settingsModel
            root.mainModel = receiverPeer.mainModel
            root.communicationModel = receiverPeer.communicationModel
            const mode = root.communicationModel.terminalModeModel
            // The tools panel open, with its sections.
            mode.terminal.tools.active = true
            mode.terminal.scatterPlot.active = false
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            const set = make("TerminalMode", data.portrait)
            walk(set, "terminalMode-" + data.tag, () => typeCaster(set))
            report()
        }

        function test_jevano_data() { return sizes_data() }
        function test_jevano(data) {
            layOut(data, 54)
            jevanoModel.standIn = StandIns.build("jevano")
            verify(receiverPeer.start())
            jevanoTools.real = receiverPeer.communicationModel.razeroModel.tools
            jevanoModel.tools = jevanoTools
            communication.jevanoModel = jevanoModel
            root.settingsModel = receiverPeer.settingsModel
            root.mainModel = receiverPeer.mainModel
            root.communicationModel = communication
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            const set = make("Jevano", data.portrait)
            walk(set, "jevano-" + data.tag)
            compare(jevanoModel.standIn.violations, [])
            report()
        }

        function test_zavo_data() { return sizes_data() }
        function test_zavo(data) {
            layOut(data, 60)
            const zavo = StandIns.build("zavoModel")
            verify(receiverPeer.start())
            communication.zavoModel = zavo.root
            // The longest base position the fields accept.
            const position = zavo.root.parameters.base.position
            for (const [coordinate, degrees] of [[position.latitude, "89"], [position.longitude, "179"]]) {
                coordinate.degrees = degrees
                coordinate.minutes = "59"
                coordinate.seconds = "59.999"
            }
            position.height = "-12345.6789"
            root.settingsModel = receiverPeer.settingsModel
            root.mainModel = receiverPeer.mainModel
            root.communicationModel = communication
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            const set = make("Zavo", data.portrait)
            walk(set, "zavo-" + data.tag)
            compare(zavo.violations, [])
            report()
        }
    }
}
