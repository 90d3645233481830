import QtQuick
import QtTest
import Enums
import settings.Model
import main.Model
import communication.Model
import Kit
import "content/Find.js" as Find

// The receiver's view set over the program's real models and a scripted
// receiver on 127.0.0.1: the five pages made at once in their order, one
// shown at a time by the tool bar's page, each filling the set, the
// portrait set with the portrait variants, and the portrait firmware reset.
Harness {
    id: root

    ReceiverPeer { id: peer; link: "program" }

    SignalSpy {
        id: updateSpy
        signalName: "update"
    }

    TestCase {
        name: "ReceiverViewSet"
        when: windowShown

        // The pages the set holds, in their order, by the base name of
        // their files (the terminal is one view in both sets; the portrait
        // files have the same base names under Android/).
        readonly property var pages: [
            { page: Enums.LastActivePage.ReceiverParams, file: "ReceiverParams" },
            { page: Enums.LastActivePage.Terminal, file: "Terminal" },
            { page: Enums.LastActivePage.Satellites, file: "Satellites" },
            { page: Enums.LastActivePage.Files, file: "Files" },
            { page: Enums.LastActivePage.Tools, file: "Tools" },
        ]

        function init() {
            root.settingsModel = SettingsModel
            root.mainModel = MainModel
            root.communicationModel = CommunicationModel
            root.reset()
        }

        // A receiver connected over the program's own models.
        function connect() {
            verify(peer.start())
            root.settingsModel = peer.settingsModel
            root.mainModel = peer.mainModel
            root.communicationModel = peer.communicationModel
            verify(root.settingsModel.isRazero())
        }

        function make(portrait) {
            const url = "qrc:/main/Qml/" + (portrait ? "Android/" : "") + "Razero.qml"
            const component = Qt.createComponent(url)
            compare(component.status, Component.Ready, component.errorString())
            const set = createTemporaryObject(component, root.contentItem)
            verify(set)
            return set
        }

        // The pages of the set: its children that carry a page value.
        function pagesOf(set) {
            const found = []
            for (let i = 0; i < set.children.length; ++i) {
                if (set.children[i].page !== undefined)
                    found.push(set.children[i])
            }
            return found
        }

        // The base name of an item's file, from its type name.
        function fileOf(item) {
            return String(item).split("_QML")[0]
        }

        // Whether the page value can be given to the page: the portrait
        // pages and the terminal take it from the set, the other landscape
        // pages fix it themselves.
        function pageSettable(item) {
            try {
                item.page = item.page
                return true
            } catch (e) {
                return false
            }
        }

        function test_pages_data() {
            return [ { tag: "landscape", portrait: false }, { tag: "portrait", portrait: true } ]
        }

        // Five pages in the order of the tool bar, of the layout's files,
        // each filling the set; exactly the page the tool bar names shows,
        // and the connection or menu page shows none of them.
        function test_pages(data) {
            connect()
            root.mobilePortrait = data.portrait
            root.android = data.portrait
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Connect
            const set = make(data.portrait)
            compare(set.width, root.contentItem.width)
            compare(set.height, root.contentItem.height)
            const made = pagesOf(set)
            compare(made.map(p => p.page), pages.map(p => p.page))
            for (let i = 0; i < made.length; ++i) {
                compare(fileOf(made[i]), pages[i].file)
                compare(pageSettable(made[i]), data.portrait || pages[i].page === Enums.LastActivePage.Terminal,
                        pages[i].file + (data.portrait ? ", portrait" : ", landscape"))
            }
            verify(made.every(p => !p.visible), "no page on the connection page")
            for (let i = 0; i < made.length; ++i) {
                root.settingsModel.mainToolbar.lastActivePage = made[i].page
                const shown = made.filter(p => p.visible)
                compare(shown.length, 1)
                compare(shown[0], made[i])
                // Inside the set, with at most its page margin around it.
                verify(made[i].width >= set.width - 2 * root.modelStyle.size.margin.def - 2)
                verify(made[i].height >= set.height - 2 * root.modelStyle.size.margin.def - 4)
                waitForRendering(made[i])
            }
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Menu
            verify(made.every(p => !p.visible), "no page on the menu page")
        }

        // All pages exist from the start: a page already chosen asks its
        // models for data as the set is made, and a hidden page keeps what
        // it shows (the terminal's output) while another is shown.
        function test_madeAtOnce() {
            connect()
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Files
            peer.mark()
            const set = make(false)
            verify(peer.waitReceived("$FList$GET,INTMEM,LIST\r\n"), peer.received())
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            peer.write("$GPTXT,01,01,02,kept*47\r\n")
            const terminal = pagesOf(set).find(p => p.page === Enums.LastActivePage.Terminal)
            const output = Find.item(terminal, i => i.bufferSize !== undefined && i.insert !== undefined)
            tryVerify(() => output.text.indexOf("kept") >= 0)
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Files
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            verify(output.text.indexOf("kept") >= 0)
        }

        // The panels of the parameters and tools pages: made when their page
        // is first opened (the page's models asked at once then), kept when
        // it is left and opened again.
        function test_panelsMadeWhenFirstOpened() {
            connect()
            peer.answer("$PORTS$GET,MSG,LIST\r\n", peer.frame("PORTS", "MSG,LIST", "GGA,VTG\r\n1,P1:1,0"))
            // The receiver answers every read of the parameters page, so that
            // the list read never waits behind a read that only a silence
            // ends: each one comes as the page asks.
            for (const name of ["GGA", "GST", "VTG", "THS", "ZDA", "MMB", "MTA", "MHU", "GSA"])
                peer.answerSentence("$GET,MSG," + name + "\r\n", "GP" + name + ",")
            peer.script("$WEATHR$GET,WEATHER\r\n", "WEATHR", "ANS,CMD,FAILED")
            peer.script("$MAGNET$GET,MAGNETIC\r\n", "MAGNET", "ANS,CMD,FAILED")
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Connect
            peer.mark()
            const set = make(false)
            const loadersOf = page => Find.all(page, i => i.waiting !== undefined && i.view !== undefined)
            for (const shown of [Enums.LastActivePage.ReceiverParams, Enums.LastActivePage.Tools]) {
                const page = pagesOf(set).find(p => p.page === shown)
                const loaders = loadersOf(page)
                compare(loaders.length, 3)
                verify(loaders.every(l => l.waiting && l.item === null))
                root.settingsModel.mainToolbar.lastActivePage = shown
                verify(loaders.every(l => !l.waiting && l.item !== null))
                const made = loaders.map(l => l.item)
                // The list read answered before the page is left: a read
                // waits for its answer before it asks again. (The bound only
                // ends a run that would wait for ever.)
                if (shown === Enums.LastActivePage.ReceiverParams)
                    tryVerify(() => root.communicationModel.razeroModel.ports.rowCount() > 0, 60000)
                root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Connect
                root.settingsModel.mainToolbar.lastActivePage = shown
                compare(loaders.map(l => l.item), made)
                // Asked on both openings of the parameters page.
                if (shown === Enums.LastActivePage.ReceiverParams)
                    tryVerify(() => peer.received().split("$PORTS$GET,MSG,LIST\r\n").length - 1 >= 2, 60000,
                              peer.received())
            }
        }

        // The portrait tools page's firmware reset brings the connection
        // page back, whatever page is shown by then, and tells the tool bar
        // once; the landscape set leaves it to its tools page.
        function test_portraitFirmwareReset() {
            connect()
            root.mobilePortrait = true
            root.android = true
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            const set = make(true)
            const tools = pagesOf(set).find(p => p.page === Enums.LastActivePage.Tools)
            verify(tools.resetReceiverOccured !== undefined)
            updateSpy.target = root.settingsModel.mainToolbar
            updateSpy.clear()
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Satellites
            tools.resetReceiverOccured()
            compare(root.settingsModel.mainToolbar.lastActivePage, Enums.LastActivePage.Connect)
            compare(updateSpy.count, 1)
            verify(pagesOf(set).every(p => !p.visible))
        }
    }
}
