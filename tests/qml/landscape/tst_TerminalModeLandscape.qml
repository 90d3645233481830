import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Enums
import settings.Model
import main.Model
import communication.Model
import Kit
import "qrc:/main/Qml/TerminalMode/Terminal" as TT

// The terminal mode on a wide screen (run under Xvfb at 1920 x 1080 by
// CTest's tst_qml_terminal_mode_landscape): the side-panel toggles leave
// the other panel shown, and the Terminal page gives each 0.3 of its width.
Harness {
    id: root

    ReceiverPeer { id: peer; link: "program" }

    Component {
        id: pageHolder
        Item {
            property alias page: loader.item
            anchors.fill: parent
            Loader {
                id: loader
                anchors.fill: parent
                Component.onCompleted: setSource("qrc:/main/Qml/TerminalMode/Terminal.qml",
                                                 { page: Enums.LastActivePage.Terminal })
            }
        }
    }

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
        property var holder: null

        function init() {
            root.settingsModel = SettingsModel
            root.mainModel = MainModel
            root.communicationModel = CommunicationModel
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

        function cleanup() {
            if (holder)
                holder.destroy()
            holder = null
            wait(0)
        }

        // The page as the window gives it: landscape by the screen. Both
        // panels open from the strip: output area, scatter plot, tools from
        // the left, each panel 0.3 of the content width, 2 apart.
        function test_pagePanelsInLandscape() {
            verify(peer.start())
            root.settingsModel = peer.settingsModel
            root.mainModel = peer.mainModel
            root.communicationModel = peer.communicationModel
            const mode = root.communicationModel.terminalModeModel
            root.landscape = Screen.width > Screen.height
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            holder = pageHolder.createObject(root.contentItem)
            const page = holder.page
            waitForRendering(page)
            const content = find(page, (i) => i.enableView !== undefined).contentItem
            const width = content.width
            const bar = find(page, (i) => i.buttonsContain !== undefined)
            const out = find(page, (i) => i.append !== undefined && i.modelTerminal !== undefined)
            const tools = find(page, (i) => i.model === mode.terminal.tools && i.page !== undefined)
            const scatter = find(page, (i) => i.modelOrigin !== undefined)
            const x = (item) => item.mapToItem(content, 0, 0).x
            compare(out.width, width, "no panel: the output spans the content")

            mouseClick(byIcon(bar, "tools"))
            verify(tools.visible)
            fuzzyCompare(tools.width, width * 0.3, 0.01)
            fuzzyCompare(x(tools) + tools.width, width, 0.01)
            fuzzyCompare(x(out) + out.width, x(tools) - 2, 0.01)

            mouseClick(byIcon(bar, "scatterPlot"))
            verify(tools.visible, "the tools panel stays")
            verify(scatter.visible)
            fuzzyCompare(scatter.width, width * 0.3, 0.01)
            fuzzyCompare(x(scatter) + scatter.width, x(tools) - 2, 0.01)
            fuzzyCompare(x(out) + out.width, x(scatter) - 2, 0.01)
            fuzzyCompare(out.width, width * 0.4 - 4, 0.01)

            // For review: the page with both panels, in the test's folder.
            out.append("$GNGGA,101010.00,5545.0720,N,03737.0720,E,4,12,0.8,151.2,M,14.0,M,1.0,0012*4B\n")
            let saved = false
            verify(page.grabToImage((result) => { saved = result.saveToFile("terminal-mode-landscape.png") }))
            tryVerify(() => saved)
        }
    }
}