import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import Kit
import "content/Find.js" as Find
import "content/Settle.js" as Settle

// The receiver's Tools page over the program's own receiver model and a
// scripted receiver on 127.0.0.1: its three panels side by side and as
// portrait tabs, the firmware loader's notices that concern the whole
// window, and the additional tools that end with the page.
Harness {
    id: root

    ReceiverPeer { id: receiver }
    ScriptedCasterPeer { id: caster }

    Component {
        id: landscapeComponent

        Item {
            width: 1202
            height: 800

            property alias page: loader.item

            Loader {
                id: loader

                anchors.fill: parent
                source: "qrc:/main/Qml/Razero/Tools.qml"
            }
        }
    }

    Component {
        id: portraitComponent

        Item {
            width: 400
            height: 700

            property alias page: loader.item

            Loader {
                id: loader

                anchors.fill: parent
                Component.onCompleted: setSource("qrc:/main/Qml/Android/Razero/Tools.qml",
                                                 { "page": Enums.LastActivePage.Tools })
            }
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    TestCase {
        id: test

        name: "ToolsPage"
        when: windowShown

        function init() {
            root.reset()
            receiver.reset()
            root.communicationModel.razeroModel = receiver.razeroModel
            root.communicationModel.connectionModel = receiver.connectionModel
            root.settingsModel.family = "razero"
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            verify(receiver.connectDevice())
            root.mainModel.connectDevice()
        }

        function cleanup() {
            receiver.disconnectDevice()
        }

        function make(component) {
            const holder = createTemporaryObject(component, root.contentItem)
            tryVerify(() => holder.page !== null)
            return holder
        }

        // The title bars of the additional tools, once the list has made them.
        function sectionTitles(page) {
            const find = () => Find.all(page, o => ("expanded" in o) && ("name" in o) && !("dynamicHeight" in o))
            tryVerify(() => find().length === 3)
            return find().map(t => t.name)
        }

        function panels(page) {
            return Find.all(page, o => ("dynamicHeight" in o) && ("name" in o))
        }

        // The non-visual object among an item's data that has this property.
        function dataWith(item, property) {
            for (let i = 0; i < item.data.length; ++i) {
                if (item.data[i] && (property in item.data[i]))
                    return item.data[i]
            }
            return null
        }

        function fwLoader() {
            return receiver.razeroModel.tools.fwLoader
        }

        // Three panels of (W − 8) / 3, 4 px apart, from the left edge to the
        // right one, each 2 px shorter than the page; only the firmware
        // loader keeps its own height.
        function test_landscapeLayout() {
            const holder = make(landscapeComponent)
            const page = holder.page
            compare(page.width, 1200)
            compare(page.height, 798)
            const found = panels(page)
            compare(found.map(p => p.name), ["Scatter Plot", "Additional", "Firmware Loader"])
            const width = (1200 - 8) / 3
            for (let i = 0; i < 3; ++i) {
                fuzzyCompare(found[i].x, i * (width + 4), 0.01)
                fuzzyCompare(found[i].width, width, 0.01)
                compare(found[i].y, 1)
                compare(found[i].height, 796)
            }
            fuzzyCompare(found[2].x + found[2].width, page.width, 0.01)
            compare(found.map(p => p.dynamicHeight), [false, false, true])
        }

        // The page shows only while it is the selected one.
        function test_visibleOnItsPage() {
            const page = make(landscapeComponent).page
            verify(page.visible)
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Files
            verify(!page.visible)
        }

        // A loader error goes to the status line in red; a firmware reset
        // selects the connection page, also while another page is shown.
        function test_loaderNotices() {
            make(landscapeComponent)
            fwLoader().error("The file cannot be copied to the same directory")
            compare(root.mainModel.lastError, "The file cannot be copied to the same directory")

            const toolbar = root.settingsModel.mainToolbar
            toolbar.lastActivePage = Enums.LastActivePage.Files
            toolbar.clearCalls()
            fwLoader().resetReceiverOccured()
            compare(toolbar.lastActivePage, Enums.LastActivePage.Connect)
            verify(toolbar.callCount("update") >= 1)
        }

        // The image's own folder, reached through a trailing "/", is refused
        // with the red text and nothing is copied.
        function test_sameFolderRefused() {
            const page = make(landscapeComponent).page
            const image = receiver.folder.toString() + "/fw.img.gz"
            verify(receiver.writeFile(image, "image"))
            const steps = Find.all(page, o => ("stage" in o) && ("model" in o))
            const dialog = dataWith(steps[0], "nameFilters")
            dialog.currentFile = image
            dialog.accepted()
            tryVerify(() => steps[1].visible)
            const folder = dataWith(steps[1], "acceptLabel")
            folder.open()
            tryCompare(folder, "visible", true)
            folder.selectedFolder = receiver.folder.toString() + "/"
            folder.accept()
            tryCompare(root.mainModel, "lastError", "The file cannot be copied to the same directory")
            compare(receiver.entries(receiver.folder), ["fw.img.gz"])
            compare(receiver.readFile(image), "image")
        }

        // The additional tools: the three sections in order; the distance
        // process ends with the view.
        function test_additionalEndsTheDistanceProcess() {
            const holder = make(landscapeComponent)
            compare(sectionTitles(holder.page), ["Reboot Receiver", "Distance to Last", "Ntrip Client"])
            const stops = createTemporaryObject(spyComponent, root,
                                                { target: receiver.razeroModel.tools.distToLast,
                                                  signalName: "stopProcess" })
            holder.destroy()
            tryCompare(stops, "count", 1)
        }

        // One look, one download: the page opened with the NTRIP client
        // expanded on a caster asks it once, and the source table opened
        // from there takes that same answer.
        function test_oneDownloadPerLook() {
            const table = "STR;MP1;Somewhere;RTCM 3.2;1004(1);2;GPS;NET;DEU;50.12;8.68;1;0;sNTRIP;none;B;N;9600;\r\n"
                + "ENDSOURCETABLE\r\n"
            for (let i = 0; i < 10; ++i)
                caster.addAnswer("HTTP/1.1 200 OK\r\nServer: scripted\r\nContent-Type: gnss/sourcetable\r\n"
                                 + "Content-Length: " + table.length + "\r\n\r\n" + table, true)
            const client = receiver.razeroModel.tools.ntripClient
            client.host = "127.0.0.1"
            client.port = caster.port
            client.expanded = true
            const holder = make(landscapeComponent)
            tryVerify(() => client.serverInfo === "scripted", 5000, "the caster answers")
            // The row where a user would click it: its section grown to its
            // height (the section clips what it has not grown to yet, and a
            // click there reaches nothing) and the list laid out.
            let label = null
            tryVerify(() => (label = Find.item(holder.page, o => o.text === "Source Table" && o.visible)) !== null,
                      5000, "the Source Table row")
            const row = label.parent
            verify(Settle.clickable(test, row), "the Source Table row still where a click reaches it")
            mouseClick(row)
            compare(row.stack.depth, 2, "the click opens the source table")
            // What the table holds is told as it is when the wait ends.
            const shown = () => Find.item(holder.page, o => ("widthCellNmea" in o) && o.visible && o.count === 1) !== null
            for (const until = Date.now() + 5000; !shown() && Date.now() < until;)
                wait(50)
            verify(shown(), "the table shows: " + client.sourceTable.data.count + " rows, "
                   + client.sourceTable.error.count + " error lines, " + caster.requests() + " requests")
            // Whatever else would still ask, asks within this.
            wait(300)
            compare(caster.requests(), 1)
        }

        // Portrait: the stored tab opens, a swipe stores its tab, the tab that
        // is already current writes nothing, and a stored index outside the
        // tabs opens the first.
        function test_portraitTabs_data() {
            return [{ tag: "stored 2", stored: 2, shown: 2 }, { tag: "stored 0", stored: 0, shown: 0 },
                    { tag: "stored 7", stored: 7, shown: 0 }, { tag: "stored -1", stored: -1, shown: 0 }]
        }
        function test_portraitTabs(data) {
            root.settingsModel.pages.tools = data.stored
            const page = make(portraitComponent).page
            const swipe = Find.item(page, o => ("contentChildren" in o) && ("currentIndex" in o) && ("interactive" in o))
            compare(swipe.currentIndex, data.shown)
            const tabs = []
            for (let i = 0; i < swipe.count; ++i)
                tabs.push(swipe.itemAt(i).title)
            compare(tabs, ["Scatter Plot", "Additional", "Firmware Loader"])
            const writes = createTemporaryObject(spyComponent, root,
                                                 { target: root.settingsModel.pages, signalName: "toolsChanged" })
            swipe.setCurrentIndex(data.shown)
            compare(writes.count, 0)
            swipe.setCurrentIndex(data.shown === 1 ? 0 : 1)
            compare(root.settingsModel.pages.tools, data.shown === 1 ? 0 : 1)
            writes.target = null
        }

        // Portrait: a firmware reset is raised as the page's own signal.
        function test_portraitResetSignal() {
            const page = make(portraitComponent).page
            const raised = createTemporaryObject(spyComponent, root,
                                                 { target: page, signalName: "resetReceiverOccured" })
            fwLoader().resetReceiverOccured()
            compare(raised.count, 1)
        }

        // Russian titles of the panels and sections.
        function test_russian() {
            Translations.load("ru")
            const holder = make(landscapeComponent)
            compare(panels(holder.page).map(p => p.name),
                    ["Диаграмма рассеивания", "Дополнительно", "Загрузчик прошивки"])
            compare(sectionTitles(holder.page), ["Перезагрузка приемника", "Расстояние до позиции", "Ntrip клиент"])
            const reset = Find.all(holder.page, o => ("confirmText" in o))
            compare(reset.map(b => b.text), ["Перезагрузка", "Сброс к заводским настройкам", "Выключение",
                                             "Быстрый перезапуск"])
        }
    }
}
