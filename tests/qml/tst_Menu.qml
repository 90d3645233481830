import QtQuick
import QtQuick.Controls
import QtTest
import settings.Model
import main.Model
import communication.Model
import Enums
import Kit
import "qrc:/main/Qml" as V
import "qrc:/main/Qml/Menu/About" as VAbout

// The menu page: which content it loads for which device, the language
// list and the About panel, in English and in Russian.
Harness {
    id: root

    Component {
        id: menuComponent
        Item {
            property alias menu: menu
            width: 1000
            height: 600
            V.Menu {
                id: menu
                page: Enums.LastActivePage.Menu
            }
        }
    }

    // What the menu reads of the terminal-mode model.
    QtObject {
        id: mode
        property bool active: false
    }

    Component {
        id: protocolsComponent
        StackView {
            id: stack
            property alias row: row
            width: 600
            height: 400
            initialItem: Item {
                VAbout.Protocols {
                    id: row
                    width: 600
                    stack: stack
                    model: SettingsModel.about.protocols
                }
            }
        }
    }

    TestCase {
        name: "Menu"
        when: windowShown

        readonly property var language: SettingsModel.language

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

        function radios(item) {
            const found = []
            const walk = each => {
                if (each.autoExclusive !== undefined && each.checkable !== undefined && each.text)
                    found.push(each)
                for (let i = 0; i < each.children.length; ++i)
                    walk(each.children[i])
            }
            walk(item)
            return found
        }

        function createMenu() {
            const holder = createTemporaryObject(menuComponent, root.contentItem)
            return holder.menu
        }

        function loader(menu) {
            return menu.children[menu.children.length - 1]
        }

        function test_emptyUntilAFamilyAnswers() {
            const menu = createMenu()
            compare(loader(menu).item, null)
            compare(menu.x, 1)
            compare(menu.width, 998)
            MainModel.connectDevice()
            compare(loader(menu).item, null, "no family: nothing to show")
        }

        // In the terminal mode no family answers; the panels are shown.
        function test_panelsInTheTerminalMode() {
            mode.active = false
            CommunicationModel.terminalModeModel = mode
            const menu = createMenu()
            compare(loader(menu).item, null)
            mode.active = true
            MainModel.terminalMode = true
            MainModel.connectDevice()
            compare(String(loader(menu).source), "qrc:/main/Qml/Menu/Block.qml")
            verify(byText(loader(menu).item, "About Program"))
            mode.active = false
        }

        function test_panelsForTheFamilies_data() {
            return [
                { tag: "Razero receiver", family: "razero" },
                { tag: "Razero modem", family: "razeroModem" },
                { tag: "Zavo receiver", family: "zavo" },
            ]
        }

        function test_panelsForTheFamilies(data) {
            SettingsModel.family = data.family
            const menu = createMenu()
            const block = loader(menu).item
            compare(String(loader(menu).source), "qrc:/main/Qml/Menu/Block.qml")
            const language = byText(block, "Language")
            const about = byText(block, "About Program")
            verify(language && about)
            const panels = block.children
            compare(panels[0].width, 499, "half the page")
            compare(panels[1].x, 503)
            compare(panels[1].width, 495, "half less the gap")
            compare(panels[0].y, 1)
            compare(panels[0].height, block.height - 2)

            // Connecting again to the same kind keeps the content.
            MainModel.disconnectDevice()
            MainModel.connectDevice()
            verify(loader(menu).item === block)
        }

        function test_jevanoPage() {
            SettingsModel.family = "razero"
            const menu = createMenu()
            const block = loader(menu).item
            root.communicationModel.jevanoModel = StandIns.build("jevano").root
            SettingsModel.family = "jevano"
            MainModel.connectDevice()
            compare(String(loader(menu).source), "qrc:/main/Qml/Jevano/Menu.qml")
            MainModel.disconnectDevice()
            SettingsModel.family = ""
            MainModel.connectDevice()
            compare(String(loader(menu).source), "qrc:/main/Qml/Jevano/Menu.qml", "kept while nothing answers")
            SettingsModel.family = "razeroModem"
            MainModel.connectDevice()
            compare(String(loader(menu).source), "qrc:/main/Qml/Menu/Block.qml")
            verify(loader(menu).item !== block, "replaced, then loaded anew")
        }

        function test_languageList() {
            SettingsModel.family = "razero"
            language.current = 1
            const menu = createMenu()
            const rows = radios(loader(menu).item)
            compare(rows.map(row => row.text), ["English", "Русский"])
            verify(!rows[0].checked)
            verify(rows[1].checked)
            compare(language.calls, [], "building the list switches nothing")
            compare(rows[0].parent.height, 42)
            compare(rows[0].font.pointSize, 12)
        }

        function test_languageClicks_data() {
            return [
                { tag: "another language", row: 1, calls: ["selectLanguage(1)"], checked: [false, true], messages: [] },
                { tag: "the language in use", row: 0, calls: [], checked: [true, false], messages: [""] },
            ]
        }

        function test_languageClicks(data) {
            SettingsModel.family = "razero"
            const menu = createMenu()
            const rows = radios(loader(menu).item)
            MainModel.error("old text")
            mouseClick(rows[data.row])
            compare(language.calls, data.calls)
            compare(rows.map(row => row.checked), data.checked)
            // A switch leaves the status line to the window, which shows its
            // message in the new language; the language in use clears it.
            compare(MainModel.messages, data.messages)
        }

        function test_russian() {
            SettingsModel.family = "razeroModem"
            const menu = createMenu()
            const block = loader(menu).item
            verify(Translations.load("ru"))
            for (const text of ["О Программе", "Язык", "Версия", "Дата"])
                verify(byText(block, text), text)
            verify(!byText(block, "About Program"))
        }

        function test_aboutRows_data() {
            return [
                { tag: "version and date", version: "4.1", date: "12.12.2026" },
                { tag: "empty texts", version: "", date: "" },
            ]
        }

        function test_aboutRows(data) {
            SettingsModel.about.version = data.version
            SettingsModel.about.date = data.date
            SettingsModel.family = "razero"
            const menu = createMenu()
            const block = loader(menu).item
            const version = byText(block, "Version").parent
            const date = byText(block, "Date").parent
            compare(version.height, 42)
            compare(date.height, 42)
            compare(date.y, version.y + 42)
            compare(version.widthValue, version.width / 2)
            compare(version.param.value, data.version)
            compare(date.param.value, data.date)
        }

        function test_protocolsRow() {
            const stack = createTemporaryObject(protocolsComponent, root.contentItem)
            const row = stack.row
            const protocols = SettingsModel.about.protocols
            compare(row.title, "Provided protocols in default mode")
            let value = byText(row, "< none >")
            verify(value.font.bold)
            compare(String(value.color), "#ff0000")
            protocols.select(1)
            value = byText(row, "Razero Modem")
            verify(value, "the selected protocols")
            verify(!value.font.bold)
            verify(String(value.color) !== "#ff0000")
            verify(row.height >= 42)

            mouseClick(value)
            tryCompare(stack, "depth", 2)
            tryCompare(stack, "busy", false)
            const page = stack.currentItem
            tryVerify(() => byText(page, "Razero"))
            verify(byText(page, "Provided protocols in default mode"))
            const switches = []
            const walk = each => {
                if (each.checked !== undefined && each.toggle !== undefined)
                    switches.push(each)
                for (let i = 0; i < each.children.length; ++i)
                    walk(each.children[i])
            }
            walk(page)
            compare(switches.map(each => each.checked), [false, true])
            protocols.clearCalls()
            mouseClick(switches[0])
            compare(protocols.calls, ["select(0)"])
            compare(switches[0].checked, true, "shows the model")
        }
    }
}
