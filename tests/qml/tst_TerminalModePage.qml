import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import settings.Model
import main.Model
import communication.Model
import Kit
import "qrc:/main/Qml/TerminalMode" as TM
import "qrc:/main/Qml" as V
import "qrc:/main/Qml/Android" as VA

// The Terminal page of the terminal mode and its page sets over the
// program's own models: the settings model, the main model with its live
// connection to a scripted device on 127.0.0.1 and the communication model
// with the terminal-mode model (line end, recent commands, options, side
// panels and their tools). The bytes each user action puts
// on the wire, the layout around the side panels, the clicks beside an
// open panel and what goes when the page goes.
Harness {
    id: root

    ReceiverPeer { id: peer; link: "program" }

    Component {
        id: pageComponent
        TM.Terminal { page: Enums.LastActivePage.Terminal }
    }

    Component {
        id: setComponent
        V.TerminalMode {}
    }

    Component {
        id: portraitSetComponent
        VA.TerminalMode {}
    }

    // What the page's models were asked, in order.
    property var asked: []
    Connections {
        id: originCalls
        target: null
        function onStop() { root.asked.push("scatterPlot.stop") }
        function onClear() { root.asked.push("scatterPlot.clear") }
    }
    Connections {
        id: distToLastCalls
        target: null
        function onStopProcess() { root.asked.push("distToLast.stopProcess") }
    }
    Connections {
        id: correctionsCalls
        target: null
        function onStop() { root.asked.push("corrections.stop") }
    }

    TestCase {
        id: test
        name: "TerminalModePage"
        when: windowShown

        property var mode: null
        property var page: null
        property var holder: null

        function init() {
            root.settingsModel = SettingsModel
            root.mainModel = MainModel
            root.communicationModel = CommunicationModel
            root.reset()
            root.asked = []
            page = null
            verify(peer.start())
            root.settingsModel = peer.settingsModel
            root.mainModel = peer.mainModel
            root.communicationModel = peer.communicationModel
            mode = root.communicationModel.terminalModeModel
            mode.terminal.tools.active = false
            mode.terminal.scatterPlot.active = false
            originCalls.target = mode.terminal.scatterPlot.origin
            distToLastCalls.target = mode.terminal.tools.distToLast
            correctionsCalls.target = mode.terminal.tools.ntripClient.corrections
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
        }

        // The page goes before the model it reads.
        function cleanup() {
            originCalls.target = null
            distToLastCalls.target = null
            correctionsCalls.target = null
            if (holder)
                holder.destroy()
            holder = null
            page = null
            wait(0)
            mode = null
        }

        function open() {
            // The page reads the model through the communication model.
            holder = modeHolder.createObject(root.contentItem)
            page = holder.page
            verify(page)
            waitForRendering(page)
            peer.mark()
            return page
        }

        Component {
            id: modeHolder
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

        function content() { return find(page, (i) => i.enableView !== undefined).contentItem }
        function field() { return find(page, (i) => i.nextCmd !== undefined) }
        function output() { return find(page, (i) => i.append !== undefined && i.modelTerminal !== undefined) }
        function stack() { return find(page, (i) => i.depth !== undefined && i.initialItem !== undefined && i.parent === content()) }
        function toolBar() { return find(page, (i) => i.buttonsContain !== undefined) }
        function commandLine() { return find(page, (i) => i.mobilePortrait !== undefined && i.item !== undefined) }
        function scatterPanel() { return find(page, (i) => i.modelOrigin !== undefined) }
        function toolsPanel() { return find(page, (i) => i.model === mode.terminal.tools && i.page !== undefined) }
        function byIcon(name) {
            return find(toolBar(), (i) => i.srcFocus !== undefined && String(i.srcFocus).indexOf("/" + name + "F.svg") >= 0)
        }
        function rightOf(item) { return item.mapToItem(content(), 0, 0).x + item.width }
        function leftOf(item) { return item.mapToItem(content(), 0, 0).x }

        // A command typed in lower case reaches the device in upper case
        // with the chosen line end; the field keeps what was typed.
        function test_commandReachesTheDevice_data() {
            return [
                { tag: "CR LF, upper case", sign: "CR+LF", upper: true, typed: "get ver", bytes: "GET VER\r\n" },
                { tag: "CR", sign: "CR", upper: false, typed: "get ver", bytes: "get ver\r" },
                { tag: "none", sign: "None", upper: false, typed: "dm", bytes: "dm" },
                { tag: "UTF-8", sign: "LF", upper: false, typed: "эхо", bytes: "эхо\n", hex: "d18dd185d0be0a" },
            ]
        }

        function test_commandReachesTheDevice(data) {
            const endLine = mode.terminal.endLine
            endLine.index = endLine.values.indexOf(data.sign)
            compare(endLine.values[endLine.index], data.sign)
            mode.terminal.config.commandToUpperCase = data.upper
            open()
            let sent = 0
            const spy = () => ++sent
            mode.terminal.cmdSent.connect(spy)
            const f = field()
            verify(f.activeFocus, "the command line has the focus")
            f.text = data.typed
            keyClick(Qt.Key_Return)
            verify(peer.waitReceived(data.bytes), peer.receivedHex())
            if (data.hex)
                compare(peer.receivedHex(), data.hex)
            else
                compare(peer.received(), data.bytes)
            compare(sent, 1)
            compare(f.text, data.typed)
            compare(mode.terminal.recent.selected(), data.upper ? data.typed.toUpperCase() : data.typed)
            mode.terminal.cmdSent.disconnect(spy)
        }

        // "+++": three bytes, whatever the line end and the field hold.
        function test_pluses() {
            open()
            field().text = "get ver"
            mouseClick(find(page, (i) => i.text === "+++" && i.clicked !== undefined))
            verify(peer.waitReceived("+++"))
            wait(50)
            compare(peer.receivedHex(), "2b2b2b")
        }

        // The output area's right edge by the panels shown; the panels'
        // width by the screen's shape; the side stack's by the platform.
        function test_layout_data() {
            return [
                { tag: "landscape, none", landscape: true, tools: false, scatter: false },
                { tag: "landscape, tools", landscape: true, tools: true, scatter: false },
                { tag: "landscape, scatter plot", landscape: true, tools: false, scatter: true },
                { tag: "landscape, both", landscape: true, tools: true, scatter: true },
                { tag: "square, tools", landscape: false, tools: true, scatter: false },
                { tag: "square, scatter plot", landscape: false, tools: false, scatter: true },
            ]
        }

        function test_layout(data) {
            root.landscape = data.landscape
            mode.terminal.tools.active = data.tools
            mode.terminal.scatterPlot.active = data.scatter
            open()
            const width = content().width
            const out = output()
            const tools = toolsPanel()
            const scatter = scatterPanel()
            compare(tools.visible, data.tools)
            compare(scatter.visible, data.scatter)
            const panel = width * (data.landscape ? 0.3 : 0.7)
            fuzzyCompare(tools.width, panel, 0.01)
            fuzzyCompare(scatter.width, panel, 0.01)
            compare(leftOf(out), 0)
            if (data.tools)
                fuzzyCompare(rightOf(tools), width, 0.01)
            if (data.scatter)
                fuzzyCompare(rightOf(scatter), data.tools ? leftOf(tools) - 2 : width, 0.01)
            const edge = data.scatter ? leftOf(scatter) - 2 : (data.tools ? leftOf(tools) - 2 : width)
            fuzzyCompare(rightOf(out), edge, 0.01)
            compare(out.y, commandLine().y + commandLine().height + 2)
            compare(out.y + out.height, content().height)
            for (const p of [tools, scatter]) {
                compare(p.y, out.y)
                compare(p.height, out.height)
            }
            fuzzyCompare(stack().width, width * 0.3, 0.01)
            compare(stack().y, commandLine().y)
            compare(commandLine().y, toolBar().height + 2)
            compare(commandLine().height, 50)
        }

        // On this square screen the toggles keep one panel: the output
        // keeps its width.
        function test_oneSidePanelOnASquareScreen() {
            root.landscape = false
            open()
            mouseClick(byIcon("tools"))
            verify(toolsPanel().visible)
            mouseClick(byIcon("scatterPlot"))
            verify(scatterPanel().visible)
            verify(!toolsPanel().visible)
            verify(output().width > 0)
            fuzzyCompare(rightOf(output()), leftOf(scatterPanel()) - 2, 0.01)
        }

        // A panel open: the command line and the output are disabled; a
        // click on them closes the panel and does nothing else; closing
        // gives the command line the focus back.
        function test_clickBesideThePanel() {
            open()
            mouseClick(byIcon("recent"))
            const s = stack()
            compare(s.depth, 2)
            tryCompare(s, "busy", false)
            verify(!commandLine().enabled)
            verify(!output().enabled)
            verify(toolBar().enabled)
            mouseClick(output(), 10, 10)
            compare(s.depth, 1)
            verify(commandLine().enabled)
            verify(output().enabled)
            verify(field().activeFocus, "the focus is back on the command line")

            // Over the command line: only closes.
            mouseClick(byIcon("recent"))
            compare(s.depth, 2)
            tryCompare(s, "busy", false)
            mouseClick(field(), 5, 5)
            compare(s.depth, 1)
            compare(peer.received(), "")

            // A strip button left of the panel (the clear button) only closes.
            mouseClick(byIcon("settings"))
            tryCompare(s, "busy", false)
            output().append("kept")
            mouseClick(byIcon("erase"))
            compare(s.depth, 1)
        }

        // Above the panel: the panel buttons decide themselves (the recent
        // button closes its list exactly once; over another panel it shows
        // its list); another button there acts and the panel closes.
        function test_clickAboveThePanel() {
            open()
            const s = stack()
            mouseClick(byIcon("recent"))
            tryCompare(s, "busy", false)
            compare(s.depth, 2)
            mouseClick(byIcon("recent"))
            compare(s.depth, 1, "closed once by the button itself")
            tryCompare(s, "busy", false)

            mouseClick(byIcon("settings"))
            tryCompare(s, "busy", false)
            mouseClick(byIcon("recent"))
            tryCompare(s, "busy", false)
            compare(s.depth, 2)
            verify(s.currentItem.model === mode.terminal.recent, "the recent list took the place of the options")

            // With a panel wide enough to reach the tools toggle.
            root.mobilePortrait = true
            tryCompare(s, "width", content().width * 0.7)
            verify(leftOf(s) < leftOf(byIcon("tools")), "the panel reaches the tools toggle")
            mouseClick(byIcon("tools"))
            compare(s.depth, 1)
            verify(mode.terminal.tools.active, "the toggle still acted")
        }

        // On Android closing a panel leaves the focus where it is.
        function test_noFocusOnAndroid() {
            root.android = true
            open()
            verify(!field().activeFocus)
            mouseClick(byIcon("recent"))
            tryCompare(stack(), "busy", false)
            mouseClick(output(), 10, 10)
            compare(stack().depth, 1)
            verify(!field().activeFocus)
        }

        // The clear button empties the output area.
        function test_clear() {
            open()
            output().append("NMEA\n")
            const text = find(output(), (i) => i.bufferSize !== undefined)
            compare(text.length, 5)
            mouseClick(byIcon("erase"))
            compare(text.length, 0)
        }

        // The portrait page: the command line's loader is 100 high and holds
        // the two-row line; the side stack takes 0.7.
        function test_portrait() {
            root.android = true
            root.mobilePortrait = true
            root.landscape = false
            open()
            compare(commandLine().height, 100)
            verify(commandLine().item.first === undefined)
            compare(String(commandLine().source), "qrc:/main/Qml/Android/TerminalMode/Terminal/CommandLine.qml")
            compare(toolBar().height, 47)
            fuzzyCompare(stack().width, content().width * 0.7, 0.01)
            // Chosen once: a later change resizes the loader only.
            root.mobilePortrait = false
            compare(commandLine().height, 50)
            compare(String(commandLine().source), "qrc:/main/Qml/Android/TerminalMode/Terminal/CommandLine.qml")
        }

        // The page going stops a running scatter plot (stop, then clear,
        // once), the distance measurement and the correction stream.
        function test_pageGoes() {
            mode.terminal.scatterPlot.active = true
            open()
            mode.terminal.scatterPlot.origin.start()
            verify(mode.terminal.scatterPlot.origin.active)
            holder.destroy()
            holder = null
            wait(10)
            compare(root.asked.filter((c) => c.startsWith("scatterPlot")), ["scatterPlot.stop", "scatterPlot.clear"])
            compare(root.asked.filter((c) => !c.startsWith("scatterPlot")), ["distToLast.stopProcess", "corrections.stop"])
        }

        // The tools panel: four sections in order, the panel's page for all
        // but the modem's, the sections' pages on the panel's own stack;
        // hiding it stops nothing.
        function test_toolsPanel() {
            mode.terminal.tools.active = true
            open()
            const panel = toolsPanel()
            const inner = find(panel, (i) => i.depth !== undefined && i.initialItem !== undefined)
            const list = inner.currentItem
            compare(list.model.map((row) => row.title), ["Measurements", "Distance to Last", "Ntrip Client", "Razero Modem"])
            compare(list.model.map((row) => row.props.page),
                    [Enums.LastActivePage.Terminal, Enums.LastActivePage.Terminal, Enums.LastActivePage.Terminal, undefined])
            verify(list.model[1].props.stack === inner)
            verify(list.model[2].props.stack === inner)
            verify(list.model[1].props.model === mode.terminal.tools.distToLast)
            verify(list.model[2].props.model === mode.terminal.tools.ntripClient)
            tryVerify(() => find(list, (i) => i.text === "Upload" && i.visible !== undefined))
            mode.terminal.tools.active = false
            verify(!panel.visible)
            compare(root.asked, [])
        }

        function test_russian() {
            Translations.load("ru")
            mode.terminal.tools.active = true
            mode.terminal.scatterPlot.active = true
            open()
            const list = find(toolsPanel(), (i) => i.depth !== undefined && i.initialItem !== undefined).currentItem
            compare(list.model.map((row) => row.title), ["Измерения", "Расстояние до позиции", "Ntrip клиент", "Модем Razero"])
            verify(find(toolsPanel(), (i) => i.name === "Инструменты"))
            verify(find(scatterPanel(), (i) => i.name === "Диаграмма рассеивания"))
            verify(find(page, (i) => i.text === "Отправить" && i.visible))
        }

        // The page sets: the terminal and the satellites page, by the page.
        function test_pageSets_data() {
            return [{ tag: "desktop", component: setComponent }, { tag: "portrait", component: portraitSetComponent }]
        }

        function test_pageSets(data) {
            const set = createTemporaryObject(data.component, root.contentItem)
            verify(set)
            compare(set.children.length, 2)
            const terminal = set.children[0]
            const satellites = set.children[1]
            compare(terminal.page, Enums.LastActivePage.Terminal)
            compare(satellites.page, Enums.LastActivePage.Satellites)
            verify(terminal.visible)
            verify(!satellites.visible)
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Satellites
            verify(!terminal.visible)
            verify(satellites.visible)
            compare(terminal.width, set.width)
        }
    }
}
