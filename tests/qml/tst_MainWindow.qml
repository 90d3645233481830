import QtQuick
import QtQuick.Window
import QtQuick.Controls.Material
import QtTest
import settings.Model
import communication.Model
import main.Model
import Enums
import Kit
import "content" as Content

// The program's window loaded for real: its frame, pages, geometry kept in
// the settings, title, status line and the device view sets. The checks
// that depend on the screen hold for any screen; the test runs once more
// on a 1920 x 1080 screen and on a square one.
TestCase {
    id: test

    name: "MainWindow"
    when: windowShown

    property var window: null

    // The real connection page model over throw-away settings.
    ConnectionPeer { id: peer }

    Content.DeviceModels { id: devices }

    // The program's modem models, for the modem's page set.
    ModemPeer { id: modemRig }

    // The program's own terminal-mode model, for the mode's page set.
    ReceiverPeer { id: terminalPeer; link: "program" }

    function init() {
        MainModel.reset()
        SettingsModel.reset()
        CommunicationModel.reset()
        Translations.unload()
        peer.reset()
        CommunicationModel.connectionModel = peer.model
        CommunicationModel.razeroModel = { "info": devices.receiverInfo }
        CommunicationModel.razeroModemModel = { "params": devices.modemParams }
        Log.clear()
    }

    function cleanup() {
        window = null
    }

    function openWindow(file) {
        const component = Qt.createComponent("qrc:/main/Qml/" + (file || "MainWindow.qml"))
        compare(component.status, Component.Ready, component.errorString())
        window = createTemporaryObject(component, null)
        verify(window)
        tryVerify(() => window.visible)
        return window
    }

    function find(item, predicate) {
        if (predicate(item))
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], predicate)
            if (found)
                return found
        }
        return null
    }

    function pageButtons(window) {
        const found = []
        const walk = item => {
            if (item.page !== undefined && item.srcImage !== undefined)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(window.header)
        found.sort((a, b) => a.mapToItem(null, 0, 0).x - b.mapToItem(null, 0, 0).x)
        return found.map(button => button.page)
    }

    function pages(names) {
        return names.map(name => Enums.LastActivePage[name])
    }

    // The program's window icon is part of the program.
    function test_programIcon() {
        const image = createTemporaryQmlObject(
            "import QtQuick; Image { source: 'qrc:/assets/logo.png' }", test)
        compare(image.status, Image.Ready)
        verify(image.sourceSize.width >= 64)
    }

    function test_loadsOffscreen() {
        const window = openWindow()
        // The connection page has asked for the last connection: fresh
        // settings hold none, so the title names none.
        compare(peer.model.currentConnection, "")
        compare(peer.model.currentConnectionType, "")
        compare(window.title, "ViziziZIDU")
        compare(window.header.height, 70)
        compare(window.footer.height, 50)
        compare(window.footer.modelLogging, CommunicationModel.loggingModel)
        compare(window.settingsModel, SettingsModel)
        compare(window.communicationModel, CommunicationModel)
        compare(window.mainModel, MainModel)
        compare(window.modelMainToolbar, SettingsModel.mainToolbar)
        compare(window.modelTerminalMode, undefined)
        verify(!window.android)
        verify(!window.win32)
        verify(!window.mobilePortrait)
        compare(window.landscape, Screen.width > Screen.height)
        compare(String(window.Material.background), "#ffffff")
        // The program opens the last connection once the window is drawn,
        // not the window while it is being built.
        compare(MainModel.calls, [], "the window asks for no connection itself")
        compare(pageButtons(window), pages(["Connect", "Menu"]))
    }

    // The offscreen platform keeps a window on its screen and moves it by
    // itself; the positions off the screen are checked on a real X screen.
    readonly property bool realScreen: Qt.platform.pluginName === "xcb"

    function test_geometry_data() {
        return [
            { tag: "no stored position: centred", x: -1, y: -1, width: 1001, height: 700, centred: true },
            { tag: "a small window centred", x: -1, y: -1, width: 640, height: 480, centred: true },
            { tag: "a stored position", x: 50, y: 60, width: 1001, height: 700 },
            { tag: "only x unset", x: -1, y: 100, width: 1001, height: 700, offScreen: true },
            { tag: "only y unset", x: 30, y: -1, width: 1001, height: 700, offScreen: true },
            { tag: "larger than the screen: negative", x: -1, y: -1, width: 4000, height: 3000, centred: true,
              offScreen: true },
        ]
    }

    function test_geometry(data) {
        if (data.offScreen && !realScreen)
            skip("checked on a real X screen")
        SettingsModel.appWnd.x = data.x
        SettingsModel.appWnd.y = data.y
        SettingsModel.appWnd.width = data.width
        SettingsModel.appWnd.height = data.height
        const window = openWindow()
        const landscape = Screen.width > Screen.height
        compare(window.landscape, landscape)
        compare(window.width, landscape ? data.width : data.height)
        compare(window.height, landscape ? data.height : data.width)
        compare(window.minimumWidth, landscape ? 640 : 480)
        compare(window.minimumHeight, landscape ? 480 : 640)
        const x = data.centred ? Math.trunc((Screen.width - window.width) / 2) : data.x
        const y = data.centred ? Math.trunc((Screen.height - window.height) / 2) : data.y
        if (!realScreen && (x < 2 || y < 2))
            skip("off this screen: checked on a real X screen")
        tryCompare(window, "x", x)
        tryCompare(window, "y", y)
        tryCompare(SettingsModel.appWnd, "x", x)
        tryCompare(SettingsModel.appWnd, "y", y)
    }

    function test_wideScreen() {
        if (Screen.width !== 1920)
            skip("the run on a 1920 x 1080 screen checks this")
        const window = openWindow()
        verify(window.landscape)
        tryCompare(window, "x", 459)
        verify(window.title.startsWith("ViziziZIDU"))
    }

    function test_squareScreenIsPortrait() {
        if (Screen.width !== Screen.height)
            skip("a square screen checks this")
        const window = openWindow()
        verify(!window.landscape)
        compare(window.minimumWidth, 480)
        compare(window.minimumHeight, 640)
        compare(window.width, 700, "the stored height")
        compare(window.height, 1001, "the stored width")
        window.width = 500
        tryCompare(SettingsModel.appWnd, "height", 500)
        compare(SettingsModel.appWnd.width, 1001)
    }

    function test_sizeWrittenBack() {
        const window = openWindow()
        const landscape = window.landscape
        window.width = 660
        tryCompare(SettingsModel.appWnd, landscape ? "width" : "height", 660)
        window.height = 650
        tryCompare(SettingsModel.appWnd, landscape ? "height" : "width", 650)
        window.x = 12
        window.y = 34
        tryCompare(SettingsModel.appWnd, "x", 12)
        tryCompare(SettingsModel.appWnd, "y", 34)
    }

    function test_resetCentres() {
        SettingsModel.appWnd.x = 5
        SettingsModel.appWnd.y = 6
        const window = openWindow()
        tryCompare(window, "x", 5)
        // What the settings library does on reset: the default size first.
        SettingsModel.appWnd.width = 700
        SettingsModel.appWnd.height = 500
        SettingsModel.appWnd.resetOccured()
        tryCompare(window, "x", Math.trunc((Screen.width - window.width) / 2))
        tryCompare(window, "y", Math.trunc((Screen.height - window.height) / 2))
    }

    function test_titleTail_data() {
        return [
            { tag: "host and port", host: "127.0.0.1", port: "5000", title: "ViziziZIDU (127.0.0.1:5000)" },
            { tag: "three lines: the first break only is removed", host: "a\nb\nc", port: "",
              title: "ViziziZIDU (ab\nc)" },
            { tag: "credentials are not shown", host: "10.0.0.7", port: "2101", login: "surveyor",
              password: "s3cret", title: "ViziziZIDU (10.0.0.7:2101)" },
        ]
    }

    // The connection page asks for the last connection when it is built;
    // the title names it from then on, until a disconnection.
    function test_titleTail(data) {
        peer.openedNetwork(data.host, data.port, data.login || "", data.password || "")
        const window = openWindow()
        compare(window.title, data.title)
        MainModel.connectDevice()
        compare(window.title, data.title)
        MainModel.disconnectDevice()
        compare(window.title, "ViziziZIDU", "bare until the next current connection")
    }

    function test_statusTexts() {
        const window = openWindow()
        const bar = window.footer
        const text = find(bar, item => item.text !== undefined && item.font !== undefined)
        MainModel.error("x")
        compare(text.text, "x")
        compare(String(text.color), "#ff0000")
        MainModel.message("y")
        compare(text.text, "y")
        compare(String(text.color), "#0000ff")
        MainModel.error("x")
        mouseClick(text)
        compare(text.text, "")
        MainModel.error("")
        compare(text.text, "", "an empty text empties the line")
    }

    function test_statusTextAfterALanguageSwitch_data() {
        const out = []
        for (const size of [[1024, 768], [800, 600], [640, 480]]) {
            out.push({ tag: "a message the program built, " + size[0], built: true, english: "Razero receiver found",
                       russian: "Приемник Razero найден", colour: "#0000ff", size: size })
            out.push({ tag: "a text from elsewhere, " + size[0], built: false, english: "Connection refused",
                       russian: "Connection refused", colour: "#ff0000", size: size })
        }
        // Texts the views post, each made as its view makes it (qsTr in the
        // view's file, its argument put in): each stayed in the language it
        // was posted in.
        out.push({ tag: "a view's text posted in Russian", from: "ru", colour: "#ff0000", size: [1024, 768],
                   view: ["Server", "Port value must be no greater than %1", "65535"],
                   english: "Port value must be no greater than 65535",
                   russian: "Значение порта не должно превышать 65535" })
        out.push({ tag: "a view's text posted in English", from: "en", colour: "#ff0000", size: [1024, 768],
                   view: ["Uhf", "Frequency must be no greater than %1 MHz", "473"],
                   english: "Frequency must be no greater than 473 MHz",
                   russian: "Частота должна быть не больше 473 MHz" })
        out.push({ tag: "a view's text without arguments", from: "en", colour: "#ff0000", size: [1024, 768],
                   view: ["Antenna", "Antenna parameters were not set due to incorrent values"],
                   english: "Antenna parameters were not set due to incorrent values",
                   russian: "Параметры антенны не установлены: неверные значения" })
        return out
    }

    // A live language switch, as the program makes it (the views
    // retranslated, then appLanguageChanged): the status line shows the same
    // message in the new language, in its colour, and back again, a text a
    // view posted too, in either language; a text the program did not
    // translate (a port's own error) stays as it came.
    function test_statusTextAfterALanguageSwitch(data) {
        const window = openWindow()
        window.width = data.size[0]
        window.height = data.size[1]
        const text = find(window.footer, item => item.text !== undefined && item.font !== undefined)
        const switches = [["ru", data.russian], ["en", data.english], ["ru", data.russian]]
        if (data.from === "ru") {
            verify(Translations.load("ru"))
            MainModel.appLanguageChanged()
            switches.shift()
            switches.push(["en", data.english])
        }
        if (data.view) {
            const made = qsTranslate(data.view[0], data.view[1])
            MainModel.error(data.view.length > 2 ? made.arg(data.view[2]) : made)
        } else if (data.built) {
            MainModel.postBuilt("QObject", data.english)
        } else {
            MainModel.error(data.english)
        }
        compare(text.text, data.from === "ru" ? data.russian : data.english)
        for (const [language, expected] of switches) {
            if (language === "ru")
                verify(Translations.load("ru"))
            else
                Translations.unload()
            MainModel.appLanguageChanged()
            compare(text.text, expected, language)
            compare(String(text.color), data.colour, language)
            verify(!text.truncated, language + ": whole at " + window.width)
        }
        Translations.unload()
        MainModel.appLanguageChanged()
    }

    // The receiver's view set needs the program's own device models: the
    // end-to-end test loads it in the real program.
    function test_deviceConnected_data() {
        return [
            { tag: "Razero modem", family: "razeroModem",
              buttons: ["Connect", "ReceiverParams", "Terminal", "Tools", "Menu"] },
        ]
    }

    // The modem's page set loads over the modem's models. A modem never
    // loads the receiver's pages.
    function test_deviceConnected(data) {
        const window = openWindow()
        if (data.family === "razeroModem") {
            CommunicationModel.razeroModemModel = modemRig.model
            CommunicationModel.terminalModeModel = modemRig.terminalMode
            // The set's terminal page reads the real terminal settings and
            // main model, which the stand-ins here do not have; it is tested
            // over the real ones (tst_Terminal, tst_RazeroModem).
            // (The logging stand-in has its error signal, so the logging
            // buttons read it quietly; the hidden output area does not
            // listen to the main model.)
            for (let i = 0; i < 8; ++i)
                ignoreWarning(new RegExp("^qrc:/main/Qml/(Logging/)?Terminal/"))
        }
        SettingsModel.family = data.family
        SettingsModel.clearCalls()
        MainModel.connectDevice()
        compare(SettingsModel.calls, ["connected"])
        compare(pageButtons(window), pages(data.buttons))
        verify(!find(window.contentItem, item => item.page === Enums.LastActivePage.Files),
               "no Files page for a modem")
        mouseClick(find(window.header, item => item.page === Enums.LastActivePage.Terminal))
        compare(SettingsModel.mainToolbar.lastActivePage, Enums.LastActivePage.Terminal)

        MainModel.disconnectDevice()
        compare(SettingsModel.calls, ["connected", "disconnected"])
        compare(SettingsModel.mainToolbar.lastActivePage, Enums.LastActivePage.Connect)
        compare(window.titleTail, "")
        compare(pageButtons(window), pages(["Connect", "Menu"]))
    }

    function test_unknownDevice() {
        const window = openWindow()
        SettingsModel.family = "zavo"
        MainModel.connectDevice()
        verify(Log.contains("loadViews: incorrect view"))
        SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Menu
        const menu = find(window.contentItem, item => item.page === Enums.LastActivePage.Menu && item.loadView)
        verify(menu.visible, "the menu page stays usable")
    }

    function test_openingWithoutDevice() {
        peer.openedSerial("ttyUSB0")
        const window = openWindow()
        verify(window.titleTail !== "")
        SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Menu
        SettingsModel.clearCalls()
        MainModel.disconnectDevice()
        compare(SettingsModel.calls, ["disconnected"])
        compare(SettingsModel.mainToolbar.lastActivePage, Enums.LastActivePage.Connect)
        compare(window.title, "ViziziZIDU")
    }

    function test_onePageAtATime() {
        const window = openWindow()
        const menu = find(window.contentItem, item => item.page === Enums.LastActivePage.Menu && item.loadView)
        verify(!menu.visible)
        SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Menu
        verify(menu.visible)
        SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Connect
        verify(!menu.visible)
    }

    function test_androidWindows_data() {
        return [
            { tag: "phone", file: "Android/MainWindow.qml", portrait: true },
            { tag: "tablet", file: "Android/MainWindow_Tablet.qml", portrait: false },
        ]
    }

    // The windows an Android shell would load: the same frame, their own
    // pages, no geometry and no title tail.
    function test_androidWindows(data) {
        SettingsModel.appWnd.x = 50
        SettingsModel.appWnd.y = 60
        SettingsModel.appWnd.clearCalls()
        peer.openedSerial("ttyUSB0")
        const window = openWindow(data.file)
        compare(window.title, "ViziziZIDU")
        compare(MainModel.calls, [])
        compare(SettingsModel.appWnd.calls, [], "the stored geometry is not touched")
        compare(window.footer.modelLogging, CommunicationModel.loggingModel)
        if (data.portrait) {
            compare(window.desktopAvailableWidth, Screen.desktopAvailableWidth)
            compare(window.devicePixelRatio, Math.trunc(Screen.devicePixelRatio))
        } else {
            compare(window.desktopAvailableWidth, undefined)
        }
        // The pages, not the tool-bar buttons of the same pages.
        const page = value => item => item.page === value && item.srcImage === undefined
        const connection = find(window.contentItem, page(Enums.LastActivePage.Connect))
        const menu = find(window.contentItem, page(Enums.LastActivePage.Menu))
        verify(connection.visible)
        verify(menu && !menu.visible)
        compare(connection.children.length > 0, true)
        SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Menu
        verify(!connection.visible)
        verify(menu.visible)
        // A device without views of its own here: the stand-in models
        // carry no device pages.
        SettingsModel.family = "zavo"
        MainModel.connectDevice()
        MainModel.disconnectDevice()
        compare(window.title, "ViziziZIDU")
        compare(SettingsModel.mainToolbar.lastActivePage, Enums.LastActivePage.Connect)
    }

    function test_russian() {
        SettingsModel.family = "razero"
        const window = openWindow()
        SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Menu
        verify(Translations.load("ru"))
        compare(window.title, "ВизизиЗИДУ" + window.titleTail)
        verify(find(window.contentItem, item => item.text === "О Программе"))
        verify(find(window.contentItem, item => item.text === "Версия"))
        verify(find(window.contentItem, item => item.text === "Дата"))
        Translations.unload()
        compare(window.title, "ViziziZIDU" + window.titleTail)
        verify(find(window.contentItem, item => item.text === "About Program"))
    }

    // A connection in the terminal mode: the mode's two pages in the tool
    // bar, its page set looked for by its file (not part of the program yet:
    // no warning), and no question to the device about itself.
    function test_terminalMode() {
        // The device kind stored last.
        SettingsModel.family = "razero"
        const window = openWindow()
        MainModel.terminalMode = true
        devices.receiverInfo.clearCalls()
        verify(terminalPeer.start())
        CommunicationModel.terminalModeModel = terminalPeer.communicationModel.terminalModeModel
        SettingsModel.satSystems = terminalPeer.settingsModel.satSystems
        // The output area takes the received data of the real main model,
        // which the stand-in here is not; it is tested over the real one
        // (tst_TerminalModePage).
        ignoreWarning(/InputTextArea\.qml.*Unable to assign/)
        // In the mode the settings know no device family.
        SettingsModel.family = ""
        MainModel.connectDevice()
        compare(pageButtons(window), pages(["Connect", "Terminal", "Satellites", "Menu"]))
        verify(!Log.contains("no view qrc:/main/Qml/TerminalMode.qml"))
        compare(devices.receiverInfo.calls, [])
        SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
        verify(find(window.contentItem, item => item.nextCmd !== undefined && item.visible), "the mode's terminal page")
        SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Satellites
        SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Connect
        SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Menu
        verify(find(window.contentItem, item => item.text === "About Program" && item.visible), "the menu's panels")
        compare(devices.receiverInfo.calls, [])
        verify(!Log.contains("unknown receiver"))
        SettingsModel.family = "razero"
        MainModel.disconnectDevice()
        compare(pageButtons(window), pages(["Connect", "Menu"]))
    }
}
