import QtQuick
import QtTest
import settings.Model
import main.Model
import Enums
import Kit
import "qrc:/main/Qml" as V

// The main tool bar: its page buttons for each device family, the page
// they select, their look and icons, and the geometry reset on Menu.
Harness {
    id: root

    Component {
        id: toolbarComponent
        V.Toolbar {}
    }

    TestCase {
        name: "Toolbar"
        when: windowShown

        readonly property var toolbarModel: SettingsModel.mainToolbar

        function init() {
            root.reset()
        }

        function createToolbar() {
            const toolbar = createTemporaryObject(toolbarComponent, root.contentItem)
            verify(toolbar)
            return toolbar
        }

        // The page buttons, left to right, as their page names.
        function collect(item, found) {
            if (item.page !== undefined && item.srcImage !== undefined && item.visible)
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                collect(item.children[i], found)
            return found
        }

        function buttons(toolbar) {
            const found = collect(toolbar, [])
            found.sort((a, b) => a.mapToItem(toolbar, 0, 0).x - b.mapToItem(toolbar, 0, 0).x)
            return found
        }

        function pageName(page) {
            for (const name of ["Connect", "Menu", "ReceiverParams", "Terminal", "Satellites", "Files", "Tools"]) {
                if (Enums.LastActivePage[name] === page)
                    return name
            }
            return "?"
        }

        function names(toolbar) {
            return buttons(toolbar).map(button => pageName(button.page))
        }

        function button(toolbar, name) {
            return buttons(toolbar).find(button => button.page === Enums.LastActivePage[name])
        }

        function leftOf(toolbar, item) {
            return item.mapToItem(toolbar, 0, 0).x
        }

        function test_layout() {
            const toolbar = createToolbar()
            compare(toolbar.width, root.contentItem.width)
            compare(toolbar.height, 70)
            compare(toolbar.radius, 2)
            compare(String(toolbar.color), "#2178dc")
            compare(toolbar.marginHor, 20)
            compare(names(toolbar), ["Connect", "Menu"])
            const connect = button(toolbar, "Connect")
            const menu = button(toolbar, "Menu")
            fuzzyCompare(connect.height, 57.4, 0.001)
            compare(connect.width, connect.height)
            compare(connect.radius, 10)
            compare(leftOf(toolbar, connect), 10)
            fuzzyCompare(toolbar.width - (leftOf(toolbar, menu) + menu.width), 10, 0.001)
            fuzzyCompare(connect.y, (70 - 57.4) / 2, 0.5, "centred to the pixel")
            compare(toolbarModel.calls.filter(call => call === "update").length, 1, "update() once complete")
        }

        function test_devicePages_data() {
            return [
                { tag: "Razero receiver", family: "razero",
                  pages: ["Connect", "ReceiverParams", "Terminal", "Satellites", "Files", "Tools", "Menu"] },
                { tag: "Jevano receiver", family: "jevano",
                  pages: ["Connect", "ReceiverParams", "Terminal", "Satellites", "Files", "Tools", "Menu"] },
                { tag: "any other receiver", family: "zavo",
                  pages: ["Connect", "ReceiverParams", "Terminal", "Satellites", "Menu"] },
                { tag: "Razero modem", family: "razeroModem",
                  pages: ["Connect", "ReceiverParams", "Terminal", "Tools", "Menu"] },
            ]
        }

        function test_devicePages(data) {
            const toolbar = createToolbar()
            SettingsModel.family = data.family
            MainModel.connectDevice()
            compare(names(toolbar), data.pages)
            const row = buttons(toolbar)
            // Every gap inside the strip is the tool bar's margin; the strip
            // starts one margin right of Connect.
            fuzzyCompare(leftOf(toolbar, row[1]) - (leftOf(toolbar, row[0]) + row[0].width), 20, 0.001)
            fuzzyCompare(leftOf(toolbar, row[2]) - (leftOf(toolbar, row[1]) + row[1].width), 20, 0.001)
            const tools = button(toolbar, "Tools")
            if (tools) {
                const menu = button(toolbar, "Menu")
                fuzzyCompare(leftOf(toolbar, menu) - (leftOf(toolbar, tools) + tools.width), 20, 0.001,
                             "Tools keeps a margin to Menu")
            }
            for (const each of row)
                fuzzyCompare(each.height, 57.4, 0.001)

            MainModel.disconnectDevice()
            compare(names(toolbar), ["Connect", "Menu"])
            compare(toolbarModel.images.calls, ["connectionChanged"])
        }

        function test_newStripPerConnection() {
            const toolbar = createToolbar()
            SettingsModel.family = "razero"
            MainModel.connectDevice()
            MainModel.disconnectDevice()
            SettingsModel.family = "razeroModem"
            MainModel.connectDevice()
            compare(names(toolbar), ["Connect", "ReceiverParams", "Terminal", "Tools", "Menu"])
            verify(toolbar.razero === false)
            SettingsModel.family = "razero"
            MainModel.disconnectDevice()
            verify(toolbar.razero === false, "kept across a disconnection")
        }

        function test_clickSelectsPage() {
            const toolbar = createToolbar()
            SettingsModel.family = "razero"
            MainModel.connectDevice()
            const terminal = button(toolbar, "Terminal")
            const connect = button(toolbar, "Connect")
            compare(String(connect.color), "#deedff", "the page shown is highlighted")
            compare(connect.border.width, 0)
            compare(String(terminal.color), "#2178dc")
            compare(terminal.border.width, 2)
            compare(String(terminal.border.color), "#deedff")

            mouseClick(terminal)
            compare(toolbarModel.lastActivePage, Enums.LastActivePage.Terminal)
            compare(String(terminal.color), "#deedff")
            compare(terminal.border.width, 0)
            compare(String(connect.color), "#2178dc")
            compare(connect.border.width, 2)

            toolbarModel.clearCalls()
            mouseClick(terminal)
            compare(toolbarModel.calls, ["lastActivePage=" + Enums.LastActivePage.Terminal],
                    "the same page is written again")
            compare(String(terminal.color), "#deedff")

            // Pages chosen elsewhere are shown too.
            toolbarModel.lastActivePage = Enums.LastActivePage.Files
            compare(String(button(toolbar, "Files").color), "#deedff")
            compare(String(terminal.color), "#2178dc")
        }

        function test_menuHoldResetsGeometry() {
            const toolbar = createToolbar()
            const menu = button(toolbar, "Menu")
            mousePress(menu)
            tryVerify(() => SettingsModel.appWnd.calls.length > 0, 3000)
            mouseRelease(menu)
            compare(SettingsModel.appWnd.calls, ["reset"])
            compare(toolbarModel.lastActivePage, Enums.LastActivePage.Connect, "the page stays")

            SettingsModel.appWnd.clearCalls()
            mouseClick(menu)
            compare(toolbarModel.lastActivePage, Enums.LastActivePage.Menu, "a click reaches the button")
            compare(SettingsModel.appWnd.calls, [])
        }

        function test_hoverIcons() {
            const toolbar = createToolbar()
            const menu = button(toolbar, "Menu")
            const image = menu.children[0]
            compare(String(image.source), "qrc:/assets/menuU.svg")
            verify(image.status === Image.Ready, "the program has the icon")
            mouseMove(menu)
            compare(String(image.source), "qrc:/assets/menuF.svg")
            compare(image.x, 4)
            compare(image.width, menu.width - 8)
            toolbarModel.images.menu = ["qrc:/assets/terminalU.svg", "qrc:/assets/terminalF.svg"]
            compare(String(image.source), "qrc:/assets/terminalF.svg", "a new pair shows at once")
            mouseMove(toolbar, toolbar.width / 2, 5)
            compare(String(image.source), "qrc:/assets/terminalU.svg")
        }

        function test_connectIconsAfterDisconnection() {
            const toolbar = createToolbar()
            const image = button(toolbar, "Connect").children[0]
            compare(String(image.source), "qrc:/assets/toolbarSerialPortU.svg")
            toolbarModel.images.connection = ["qrc:/assets/toolsU.svg", "qrc:/assets/toolsF.svg"]
            compare(String(image.source), "qrc:/assets/toolsU.svg")
        }

        function test_icons_data() {
            return ["menu", "receiverParams", "terminal", "satellites", "logfiles", "tools",
                    "toolbarSerialPort", "toolbarBluetooth", "toolbarNetwork"].map(name => ({ tag: name, name: name }))
        }

        // Every icon the settings name for the tool bar is part of the
        // program, in both states.
        function test_icons(data) {
            for (const state of ["U", "F"]) {
                const name = data.name
                const image = createTemporaryQmlObject(
                    "import QtQuick; Image { source: 'qrc:/assets/" + name + state + ".svg' }", root)
                compare(image.status, Image.Ready, name + state)
            }
        }
    }
}
