import QtQuick
import QtQuick.Controls
import QtTest
import settings.Model
import main.Model
import Enums
import Kit
import "qrc:/main/Qml" as V
import "qrc:/main/Qml/Toolbar" as VToolbar
import "qrc:/main/Qml/Menu" as VMenu

// The way into the terminal mode: the switch under "Additionally" on the
// About panel, the tool bar's strip of the mode, and the strip itself.
Harness {
    id: root

    Component {
        id: toolbarComponent
        V.Toolbar {}
    }

    Component {
        id: stripComponent
        Item {
            property alias strip: strip
            width: 600
            height: 70
            VToolbar.TerminalMode {
                id: strip
                anchors.fill: parent
                model: SettingsModel.mainToolbar
                marginHor: 20
            }
        }
    }

    Component {
        id: aboutComponent
        VMenu.About {
            width: 500
            model: SettingsModel.about
            modelTerminalMode: root.modelTerminalMode
        }
    }

    TestCase {
        name: "TerminalModeEntry"
        when: windowShown

        readonly property var toolbarModel: SettingsModel.mainToolbar

        function init() {
            root.reset()
        }

        function cleanup() {
            Translations.unload()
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

        function byText(item, text) {
            return find(item, each => each.text === text && each.visible)
        }

        function pageButtons(item) {
            const found = []
            const walk = each => {
                if (each.page !== undefined && each.srcImage !== undefined && each.visible)
                    found.push(each)
                for (let i = 0; i < each.children.length; ++i)
                    walk(each.children[i])
            }
            walk(item)
            found.sort((a, b) => a.mapToItem(item, 0, 0).x - b.mapToItem(item, 0, 0).x)
            return found.map(button => button.page)
        }

        function test_aboutSwitch() {
            const about = createTemporaryObject(aboutComponent, root.contentItem)
            verify(about)
            const title = byText(about, "Additionally")
            verify(title, "the section title")
            const label = byText(about, "Terminal")
            verify(label)
            const toggle = find(about, each => each.checkable === true && each.toggled !== undefined
                                && each.visible)
            verify(toggle)
            verify(!toggle.checked)
            verify(label.mapToItem(about, 0, 0).y > title.mapToItem(about, 0, 0).y, "the switch stands under its title")

            mouseClick(toggle)
            compare(SettingsModel.about.terminalMode, true, "the click is stored")
            mouseClick(toggle)
            compare(SettingsModel.about.terminalMode, false)

            // Set elsewhere, the switch follows.
            SettingsModel.about.terminalMode = true
            verify(toggle.checked)
        }

        function test_aboutSwitchInRussian() {
            Translations.load("ru")
            const about = createTemporaryObject(aboutComponent, root.contentItem)
            verify(byText(about, "Дополнительно"))
            verify(byText(about, "Терминал"))
        }

        function test_toolbarLoadsTheStripInTheMode() {
            const toolbar = createTemporaryObject(toolbarComponent, root.contentItem)
            SettingsModel.family = "razero"
            MainModel.terminalMode = true
            MainModel.connectDevice()
            compare(pageButtons(toolbar), [Enums.LastActivePage.Connect, Enums.LastActivePage.Terminal,
                                           Enums.LastActivePage.Satellites, Enums.LastActivePage.Menu])
            MainModel.disconnectDevice()
            compare(pageButtons(toolbar), [Enums.LastActivePage.Connect, Enums.LastActivePage.Menu])

            // Out of the mode the family's own strip comes back.
            MainModel.terminalMode = false
            MainModel.connectDevice()
            compare(pageButtons(toolbar).length, 7)
        }

        function test_strip() {
            const holder = createTemporaryObject(stripComponent, root.contentItem)
            const strip = holder.strip
            compare(strip.children.length, 2, "exactly two buttons")
            const terminal = strip.children[0]
            const satellites = strip.children[1]
            compare(terminal.page, Enums.LastActivePage.Terminal)
            compare(satellites.page, Enums.LastActivePage.Satellites)
            compare(terminal.srcImage, toolbarModel.images.terminal)
            compare(satellites.srcImage, toolbarModel.images.satellites)
            compare(terminal.x, 0)
            compare(satellites.x, terminal.width + 20)
            fuzzyCompare(terminal.height, 70 * 0.82, 0.001)
            compare(terminal.width, terminal.height)
            fuzzyCompare(terminal.y, (70 - terminal.height) / 2, 0.5)

            toolbarModel.lastActivePage = Enums.LastActivePage.Terminal
            compare(String(terminal.color), "#deedff")
            compare(terminal.border.width, 0)
            compare(String(satellites.color), "#2178dc")
            compare(satellites.border.width, 2)
            compare(String(satellites.border.color), "#deedff")

            mouseClick(satellites)
            compare(toolbarModel.lastActivePage, Enums.LastActivePage.Satellites)
            compare(String(satellites.color), "#deedff")
            compare(String(terminal.color), "#2178dc")
            compare(terminal.border.width, 2)
        }
    }
}
