import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import communication.Model
import Kit
import "qrc:/main/Qml/TerminalMode/Terminal" as TT

// The terminal mode on a wide screen (run under Xvfb at 1920 x 1080 by
// CTest's tst_qml_terminal_mode_landscape): the side-panel toggles leave
// the other panel shown.
Harness {
    id: root

    Component {
        id: stripComponent
        Item {
            property alias strip: strip
            width: 1000
            height: 100
            TT.Toolbar {
                id: strip
                stack: stack
                modelTerminal: root.modelTerminalMode.terminal
                modelLogging: CommunicationModel.loggingModel
                modelScripts: root.modelTerminalMode.scripts
            }
            StackView {
                id: stack
                initialItem: Item {}
            }
        }
    }

    TestCase {
        name: "TerminalModeLandscape"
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

        function test_screen() {
            verify(Screen.width > Screen.height, "the run on a 1920 x 1080 screen checks this")
        }

        // Both panels may be shown together; each toggle flips only its own.
        function test_togglesKeepTheOtherPanel_data() {
            return [{ tag: "desktop", android: false }, { tag: "android tablet", android: true }]
        }

        function test_togglesKeepTheOtherPanel(data) {
            root.android = data.android
            const holder = createTemporaryObject(stripComponent, root.contentItem)
            const bar = holder.strip
            mouseClick(byIcon(bar, "tools"))
            mouseClick(byIcon(bar, "scatterPlot"))
            compare(model.calls, ["terminal.tools.active=true", "terminal.scatterPlot.active=true"])
            verify(model.root.terminal.tools.active)
            verify(model.root.terminal.scatterPlot.active)
            mouseClick(byIcon(bar, "tools"))
            verify(!model.root.terminal.tools.active)
            verify(model.root.terminal.scatterPlot.active)
        }
    }
}
