import QtQuick
import QtTest
import Enums
import settings.Model
import communication.Model
import main.Model
import Kit
import "content/Find.js" as Find
import "qrc:/main/Qml" as V
import "qrc:/main/Qml/Android" as VAndroid

// The Jevano view set over the strict stand-in of the Jevano model: one
// page per tool-bar page, the portrait tools page, and what unloading the
// set stops. The terminal and satellites pages are the program's own: they
// run over its real settings, main and communication models, connected to
// a scripted receiver on 127.0.0.1, with the Jevano model beside them.
Harness {
    id: root

    ReceiverPeer { id: peer; link: "program" }

    // The program's own tool models, recording what the views call.
    QtObject {
        id: scatterPlot

        property var real: null
        property var calls: []
        property bool active: false
        readonly property var plane: real ? real.plane : null
        readonly property var height: real ? real.height : null
        readonly property var info: real ? real.info : null

        signal interruptByTime()
        signal interruptedByTimeout()

        function start() { calls = calls.concat(["start"]) }
        function stop() { calls = calls.concat(["stop"]) }
        function clear() { calls = calls.concat(["clear"]) }
    }

    QtObject {
        id: distToLast

        property var real: null
        property var calls: []
        property bool expanded: false
        readonly property var position: real ? real.position : null
        readonly property var process: real ? real.process : null

        signal interruptedByTimeout()

        function update() { calls = calls.concat(["update"]) }
        function idle() { calls = calls.concat(["idle"]) }
        function autoPos() { calls = calls.concat(["autoPos"]) }
        function startProcess() { calls = calls.concat(["startProcess"]) }
        function stopProcess() { calls = calls.concat(["stopProcess"]) }
    }

    // The Jevano model of the views: the strict stand-in but for the two
    // tools, which the program has.
    QtObject {
        id: jevanoModel

        readonly property var meas: testCase.jevano ? testCase.jevano.root.meas : null
        readonly property var dataLink: testCase.jevano ? testCase.jevano.root.dataLink : null
        readonly property var params: testCase.jevano ? testCase.jevano.root.params : null
        readonly property var logfile: testCase.jevano ? testCase.jevano.root.logfile : null
        readonly property var satellites: testCase.jevano ? testCase.jevano.root.satellites : null
        readonly property var scripts: testCase.jevano ? testCase.jevano.root.scripts : null
        readonly property var oaf: testCase.jevano ? testCase.jevano.root.oaf : null
        readonly property var info: testCase.jevano ? testCase.jevano.root.info : null
        readonly property var tools: QtObject {
            readonly property var scatterPlot: scatterPlot
            readonly property var distToLast: distToLast
            readonly property var resetReceiver: testCase.jevano ? testCase.jevano.root.tools.resetReceiver : null
        }

        function reset() { testCase.jevano.root.reset() }
    }

    // The communication model as the views see it: the program's own, with
    // the Jevano model that it does not have.
    QtObject {
        id: communication

        property var jevanoModel: null
        readonly property var connectionModel: peer.communicationModel ? peer.communicationModel.connectionModel : null
        readonly property var razeroModel: peer.communicationModel ? peer.communicationModel.razeroModel : null
        readonly property var razeroModemModel: peer.communicationModel ? peer.communicationModel.razeroModemModel : null
        readonly property var loggingModel: peer.communicationModel ? peer.communicationModel.loggingModel : null
        readonly property var terminalModeModel: peer.communicationModel ? peer.communicationModel.terminalModeModel : null
    }

    Component {
        id: desktopComponent
        V.Jevano {}
    }

    Component {
        id: portraitComponent
        VAndroid.Jevano {}
    }

    TestCase {
        id: testCase

        name: "JevanoViewSet"
        when: windowShown

        property var jevano: null

        function init() {
            root.settingsModel = SettingsModel
            root.mainModel = MainModel
            root.communicationModel = CommunicationModel
            root.reset()
            jevano = StandIns.build("jevano")
            verify(peer.start())
            const tools = peer.communicationModel.razeroModel.tools
            scatterPlot.real = tools.scatterPlot
            scatterPlot.calls = []
            scatterPlot.active = false
            distToLast.real = tools.distToLast
            distToLast.calls = []
            communication.jevanoModel = jevanoModel
            root.settingsModel = peer.settingsModel
            root.mainModel = peer.mainModel
            root.communicationModel = communication
        }

        // The page views of the set, in their order: the receiver
        // parameters, terminal, satellites, log files and tools.
        function pages(views) {
            const result = []
            for (let i = 0; i < views.children.length; ++i)
                result.push(views.children[i])
            return result
        }

        function visiblePages(views) {
            return pages(views).filter(p => p.visible)
        }

        function test_onePagePerToolbarPage_data() {
            return [{ tag: "desktop", component: desktopComponent },
                    { tag: "portrait", component: portraitComponent }]
        }
        function test_onePagePerToolbarPage(data) {
            const views = createTemporaryObject(data.component, root.contentItem)
            verify(views !== null)
            const toolbar = root.settingsModel.mainToolbar
            for (const page of [Enums.LastActivePage.Connect, Enums.LastActivePage.Menu]) {
                toolbar.lastActivePage = page
                compare(visiblePages(views).length, 0)
            }
            const all = pages(views)
            compare(all.length, 5, "the receiver-parameters page is part of the program")
            verify(all[0].modelJevano === communication.jevanoModel)
            compare(all[0].page, Enums.LastActivePage.ReceiverParams)
            const values = [Enums.LastActivePage.Terminal, Enums.LastActivePage.Satellites,
                            Enums.LastActivePage.Files, Enums.LastActivePage.Tools]
            const offset = all.length - values.length
            for (let i = 0; i < values.length; ++i) {
                toolbar.lastActivePage = values[i]
                const shown = visiblePages(views)
                compare(shown.length, 1, "page " + values[i])
                verify(shown[0] === all[offset + i])
                compare(shown[0].width, views.width - (values[i] === Enums.LastActivePage.Tools && data.tag === "desktop"
                                                       || values[i] === Enums.LastActivePage.Files && data.tag === "desktop" ? 2 : 0))
            }
            toolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            compare(visiblePages(views).length, offset)
            // Switching pages creates nothing.
            compare(pages(views).length, all.length)
            compare(jevano.violations, [])
        }

        // Unloading the set stops a running scatter plot and clears it, and
        // stops the distance to last.
        function test_unloadingStopsTheTools_data() {
            return [{ tag: "desktop, plot running", component: desktopComponent, active: true },
                    { tag: "portrait, plot running", component: portraitComponent, active: true },
                    { tag: "desktop, plot standing", component: desktopComponent, active: false }]
        }
        function test_unloadingStopsTheTools(data) {
            const views = data.component.createObject(root.contentItem)
            scatterPlot.active = data.active
            scatterPlot.calls = []
            distToLast.calls = []
            views.destroy()
            wait(0)
            compare(scatterPlot.calls, data.active ? ["stop", "clear"] : [])
            compare(distToLast.calls.filter(c => c !== "idle"), ["stopProcess"])
            compare(jevano.violations, [])
        }

        // The portrait tools page opens at the scatter plot each time.
        function test_portraitToolsOpenAtScatterPlot() {
            for (let round = 0; round < 2; ++round) {
                const views = createTemporaryObject(portraitComponent, root.contentItem)
                root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
                const tools = pages(views).filter(p => p.visible)[0]
                const tabs = Find.all(tools, o => ("checkable" in o) && ("title" in o))
                compare(tabs.map(t => t.title), ["Scatter Plot", "Additional"])
                const swipe = Find.item(tools, o => ("currentIndex" in o) && ("contentChildren" in o) && !("checkable" in o))
                compare(swipe.currentIndex, 0)
                mouseClick(tabs[1])
                tryCompare(swipe, "currentIndex", 1)
                views.destroy()
                wait(0)
            }
        }

        // Two panels a third of the page wide, the last third empty; the
        // additional tools as two sections.
        function test_desktopTools_data() {
            return [{ tag: "English", language: "", titles: ["Scatter Plot", "Additional"],
                      sections: ["Reboot Receiver", "Distance to Last"] },
                    { tag: "Russian", language: "ru", titles: ["Диаграмма рассеивания", "Дополнительно"],
                      sections: ["Перезагрузка приемника", "Расстояние до позиции"] }]
        }
        function test_desktopTools(data) {
            if (data.language !== "")
                Translations.load(data.language)
            const views = createTemporaryObject(desktopComponent, root.contentItem)
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            const tools = pages(views).filter(p => p.visible)[0]
            const scatter = Find.item(tools, o => o.objectName === "scatterPlot")
            const additional = Find.item(tools, o => o.objectName === "additional")
            const w = tools.width
            compare(w, views.width - 2)
            compare(scatter.width, (w - 8) / 3)
            compare(additional.width, (w - 8) / 3)
            compare(scatter.x, 0)
            compare(additional.x, scatter.width + 4)
            compare([scatter.name, additional.name], data.titles)
            const list = Find.item(additional, o => ("model" in o) && Array.isArray(o.model) && o.model.length === 2)
            compare(list.model.map(r => r.title), data.sections)
        }

        function test_russian() {
            Translations.load("ru")
            const views = createTemporaryObject(portraitComponent, root.contentItem)
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            const tools = pages(views).filter(p => p.visible)[0]
            const tabs = Find.all(tools, o => ("checkable" in o) && ("title" in o))
            compare(tabs.map(t => t.title), ["Диаграмма рассеивания", "Дополнительно"])
        }
    }
}
