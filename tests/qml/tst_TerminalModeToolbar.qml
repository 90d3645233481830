import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import main.Model
import communication.Model
import Kit
import "qrc:/main/Qml/TerminalMode/Terminal" as TT

// The tool strip of the terminal-mode Terminal page and its Config panel
// over the strict stand-in of the terminal-mode model. The offscreen screen
// is square: there a side-panel toggle hides the other panel (the wide
// screen's case runs under Xvfb, landscape/tst_TerminalModeLandscape.qml).
Harness {
    id: root

    Component {
        id: stripComponent
        Item {
            property alias strip: strip
            property alias stack: stack
            width: 1000
            height: 600
            TT.Toolbar {
                id: strip
                stack: stack
                modelTerminal: root.modelTerminalMode.terminal
                modelLogging: CommunicationModel.loggingModel
                modelScripts: root.modelTerminalMode.scripts
            }
            StackView {
                id: stack
                anchors.top: strip.bottom
                anchors.right: parent.right
                width: 300
                height: 500
                initialItem: Item {}
            }
        }
    }

    TestCase {
        id: test
        name: "TerminalModeToolbar"
        when: windowShown

        property var model: null

        function init() {
            root.reset()
            model = StandIns.build("terminalMode")
            CommunicationModel.terminalModeModel = model.root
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

        function byIcon(item, name) {
            return find(item, (i) => i.srcFocus !== undefined && String(i.srcFocus).indexOf("/" + name + "F.svg") >= 0)
        }

        function leftOf(item, of) { return item.mapToItem(of, 0, 0).x }
        function rightOf(item, of) { return item.mapToItem(of, 0, 0).x + item.width }

        function strip() {
            const holder = createTemporaryObject(stripComponent, root.contentItem)
            waitForRendering(holder)
            return holder
        }

        function test_geometry_data() {
            return [
                { tag: "desktop", android: false, height: 54, gap: 10, logging: 30, tools: 40 },
                // The offscreen screen's pixel ratio is 1: an older Android device.
                { tag: "android", android: true, height: 47, gap: 4, logging: 0, tools: 4 },
            ]
        }

        function test_geometry(data) {
            root.android = data.android
            const holder = strip()
            const bar = holder.strip
            compare(bar.height, data.height)
            compare(bar.width, 1000)
            compare(bar.radius, 4)
            compare(String(bar.color), "#4a9af5")
            const action = byIcon(bar, "play")
            const clear = byIcon(bar, "erase")
            const logging = find(bar, (i) => i.widthSum !== undefined)
            const scatter = byIcon(bar, "scatterPlot")
            const tools = byIcon(bar, "tools")
            const recent = byIcon(bar, "recent")
            const script = byIcon(bar, "script")
            const config = byIcon(bar, "settings")
            for (const button of [action, clear, scatter, tools, recent, script, config]) {
                fuzzyCompare(button.width, data.height * 0.8, 0.001)
                compare(button.height, button.width)
            }
            compare(leftOf(action, bar), data.gap)
            compare(leftOf(clear, bar), rightOf(action, bar) + data.gap)
            compare(leftOf(logging, bar), rightOf(clear, bar) + data.logging)
            compare(logging.height, data.height)
            compare(rightOf(config, bar), 1000 - data.gap)
            compare(rightOf(script, bar), leftOf(config, bar) - data.gap)
            compare(rightOf(recent, bar), leftOf(script, bar) - data.gap)
            compare(rightOf(tools, bar), leftOf(recent, bar) - data.tools)
            compare(rightOf(scatter, bar), leftOf(tools, bar) - data.gap)
        }

        // A toggle shows and flips its panel's member; its icon and face
        // follow the member, also when it changes elsewhere. On this square
        // screen a click also hides the other panel, on or off.
        function test_togglesOnASquareScreen() {
            verify(!(Screen.width > Screen.height), "a square or portrait screen")
            const bar = strip().strip
            const scatter = byIcon(bar, "scatterPlot")
            const tools = byIcon(bar, "tools")
            compare(String(scatter.srcUp), "qrc:/assets/scatterPlotU.svg")
            compare(String(scatter.srcDisable), "qrc:/assets/scatterPlotX.svg")
            compare(String(scatter.color), "#4a9af5")

            mouseClick(tools)
            compare(model.calls, ["terminal.tools.active=true"])
            compare(String(tools.srcUp), "qrc:/assets/toolsA2.svg")
            compare(String(tools.color), "#deedff")

            model.clearCalls()
            mouseClick(scatter)
            compare(model.calls, ["terminal.scatterPlot.active=true", "terminal.tools.active=false"])
            verify(model.root.terminal.scatterPlot.active)
            verify(!model.root.terminal.tools.active)
            compare(String(tools.srcUp), "qrc:/assets/toolsU.svg", "the other toggle follows at once")
            compare(String(tools.color), "#4a9af5")
            compare(String(scatter.srcUp), "qrc:/assets/scatterPlotA2.svg")

            // A second click hides the scatter plot; the tools stay hidden.
            model.clearCalls()
            mouseClick(scatter)
            verify(!model.root.terminal.scatterPlot.active)
            verify(!model.root.terminal.tools.active)

            // Hovered, the focus icon.
            mouseMove(tools, 5, 5)
            tryCompare(tools.children[0], "source", "qrc:/assets/toolsF.svg")
            mouseMove(bar, 1, 1)
        }

        // The panel buttons decide themselves; the others and the gaps are
        // the page's to close an open panel.
        function test_buttonsContain() {
            const bar = strip().strip
            const centre = (item) => item.mapToItem(bar, item.width / 2, item.height / 2)
            for (const name of ["recent", "script", "settings"])
                verify(bar.buttonsContain(centre(byIcon(bar, name))), name)
            for (const name of ["play", "erase", "scatterPlot", "tools", "log"])
                verify(!bar.buttonsContain(centre(byIcon(bar, name))), name)
            const recent = byIcon(bar, "recent")
            verify(!bar.buttonsContain(Qt.point(leftOf(recent, bar) - 3, bar.height / 2)), "a gap")
            verify(!bar.buttonsContain(Qt.point(leftOf(recent, bar) + 2, 1)), "above the button")
        }

        // The panel buttons push the terminal mode's own panels: its recent
        // list, its scripts and its options; a second click closes.
        function test_panels() {
            model.set("terminal.recent.name", "Recent commands")
            const holder = strip()
            const bar = holder.strip
            const stack = holder.stack
            mouseClick(byIcon(bar, "recent"))
            compare(stack.depth, 2)
            verify(stack.currentItem.model === model.root.terminal.recent)
            mouseClick(byIcon(bar, "settings"))
            compare(stack.depth, 2)
            compare(stack.currentItem.name, "Config")
            compare(String(stack.currentItem.source), "qrc:/main/Qml/TerminalMode/Terminal/Config/Block.qml")
            mouseClick(byIcon(bar, "script"))
            compare(stack.currentItem.name, "Scripts")
            verify(stack.currentItem.props.model === model.root.scripts)
            mouseClick(byIcon(bar, "script"))
            compare(stack.depth, 1)
            compare(model.violations, [])
        }

        // Both options for every device; each switch writes at once.
        function test_configPanel() {
            const holder = strip()
            mouseClick(byIcon(holder.strip, "settings"))
            const page = holder.stack.currentItem
            tryCompare(holder.stack, "busy", false)
            tryVerify(() => find(page, (i) => i.text === "Always send the command in uppercase"))
            const recent = find(page, (i) => i.param !== undefined && i.param.name === "Auto-send recent command")
            const upper = find(page, (i) => i.param !== undefined && i.param.name === "Always send the command in uppercase")
            const block = recent.parent
            verify(upper.parent === block)
            compare(recent.y, 6)
            compare(upper.y, recent.y + recent.height + 6)
            compare(block.height, upper.y + upper.height - recent.y, "the children's bounding height")
            const switches = []
            for (const row of [recent, upper])
                switches.push(find(row, (i) => i.checked !== undefined && i.toggle !== undefined))
            mouseClick(switches[1])
            compare(model.calls, ["terminal.config.commandToUpperCase=true"])
            mouseClick(switches[0])
            compare(model.calls, ["terminal.config.commandToUpperCase=true",
                                  "terminal.config.autoSendRecentCommand=true"])
        }

        function test_configInRussian() {
            Translations.load("ru")
            const holder = strip()
            mouseClick(byIcon(holder.strip, "settings"))
            verify(find(holder.stack.currentItem, (i) => i.text === "Автоотправка выбранной команды"
) && find(holder.stack.currentItem, (i) => i.text === "Всегда отправлять команду в верхнем регистре"))
        }
    }
}
