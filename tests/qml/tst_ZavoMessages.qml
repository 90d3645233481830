import QtQuick
import QtTest
import Enums
import Kit
import communication.Model
import "content/Find.js" as Find
import "zavo/Fixture.js" as F
import "qrc:/main/Qml/Zavo" as Zavo
import "qrc:/main/Qml/Android/Zavo" as AZavo
import "qrc:/main/Qml/Zavo/Messages" as ZavoMessages

// The Zavo messages page on the desktop and in portrait over the strict
// Zavo stand-in: the requests it sends for page and connection events, the
// current-message re-read, the current messages list with its switches and
// the measurement and information panels.
Harness {
    id: root

    readonly property int pageParams: Enums.LastActivePage.ReceiverParams
    readonly property var threeUpdates: ["meas.update", "messages.update", "parameters.update"]

    Component {
        id: desktopComponent
        Zavo.Messages {}
    }

    Component {
        id: portraitComponent
        AZavo.Messages {
            page: root.pageParams
        }
    }

    Component {
        id: loggingComponent
        ZavoMessages.Logging {
            width: 600
            height: 500
        }
    }

    Component {
        id: measComponent
        ZavoMessages.Meas {
            width: 300
        }
    }

    Component {
        id: infoComponent
        Zavo.ReceiverInfo {
            width: 300
        }
    }

    TestCase {
        id: test
        name: "ZavoMessages"
        when: windowShown

        function init() {
            root.reset()
        }

        function make(portrait) {
            const page = createTemporaryObject(portrait ? portraitComponent : desktopComponent, root.contentItem)
            verify(page !== null)
            return page
        }

        // The page's re-read timer: the logging panel's on the desktop, the
        // page's own in portrait.
        function timerOf(page) {
            const panel = Find.having(page, "timer")
            if (panel)
                return panel.timer
            return Find.object(page, "timerLogging")
        }

        function list(items) {
            const out = []
            for (let i = 0; i < items.length; ++i)
                out.push(items[i])
            return out
        }

        function pageCalls(zavo) {
            return zavo.calls.filter(c => /^(meas|messages|parameters)\.(update|idle)$/.test(c))
        }

        function test_paging_data() {
            return [{ tag: "desktop", portrait: false }, { tag: "portrait", portrait: true }]
        }

        function test_paging(data) {
            const zavo = F.build(StandIns, CommunicationModel)
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Terminal

            // Not connected, not shown: nothing; connected while not shown: nothing.
            const page = make(data.portrait)
            root.mainModel.connectDevice()
            compare(pageCalls(zavo), [])
            const timer = timerOf(page)
            verify(timer, "timer")
            compare(timer.interval, 3000)
            verify(timer.repeat)
            verify(!timer.running)

            // Selected: the three updates in order, then the re-read.
            root.modelMainToolbar.lastActivePage = root.pageParams
            compare(pageCalls(zavo), root.threeUpdates)
            verify(timer.running)
            zavo.clearCalls()
            // The re-read every interval while shown (shortened here).
            timer.interval = 100
            const start = Date.now()
            tryVerify(() => zavo.callCount("messages.update") >= 2, 5000, "re-read")
            const ticks = zavo.callCount("messages.update")
            verify(ticks <= (Date.now() - start) / 100 + 1, "ticks " + ticks)
            compare(pageCalls(zavo).filter(c => c !== "messages.update"), [])

            // Left: the measurements idle once, the re-read stops.
            zavo.clearCalls()
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Satellites
            compare(pageCalls(zavo), ["meas.idle"])
            verify(!timer.running)
            wait(250)
            compare(pageCalls(zavo), ["meas.idle"])

            // A change between two other pages sends nothing.
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            compare(pageCalls(zavo), ["meas.idle"])

            // Shown again: all three again and the timer restarts.
            zavo.clearCalls()
            root.modelMainToolbar.lastActivePage = root.pageParams
            compare(pageCalls(zavo), root.threeUpdates)
            verify(timer.running)

            // A disconnection stops the re-read and idles nothing.
            zavo.clearCalls()
            root.mainModel.disconnectDevice()
            verify(!timer.running)
            wait(250)
            compare(pageCalls(zavo), [])

            // The connection of a shown page asks again.
            root.mainModel.connectDevice()
            compare(pageCalls(zavo), root.threeUpdates)
            verify(timer.running)
            root.mainModel.disconnectDevice()
            compare(zavo.violations, [])
        }

        function test_createdShownAndConnected_data() {
            return [{ tag: "desktop", portrait: false }, { tag: "portrait", portrait: true }]
        }

        function test_createdShownAndConnected(data) {
            const zavo = F.build(StandIns, CommunicationModel)
            root.modelMainToolbar.lastActivePage = root.pageParams
            root.mainModel.connectDevice()
            const page = make(data.portrait)
            compare(pageCalls(zavo), root.threeUpdates)
            verify(timerOf(page).running)
            root.mainModel.disconnectDevice()
            verify(!timerOf(page).running)
        }

        function test_portraitTab() {
            F.build(StandIns, CommunicationModel)
            root.settingsModel.pages.receiverParams = 2
            root.modelMainToolbar.lastActivePage = root.pageParams
            const page = make(true)
            const swipe = Find.item(page, o => ("contentChildren" in o) && ("orientation" in o)
                                               && ("currentItem" in o) && !("model" in o))
            compare(swipe.currentIndex, 2)
            swipe.setCurrentIndex(1)
            compare(root.settingsModel.pages.receiverParams, 1)
            compare(list(swipe.contentChildren).map(c => c.title), ["Measurements", "Current Messages", "Parameters"])
        }

        function test_desktopPanels() {
            F.build(StandIns, CommunicationModel)
            root.modelMainToolbar.lastActivePage = root.pageParams
            const page = make(false)
            wait(50)
            const names = test.list(page.children).filter(o => ("source" in o) && ("props" in o))
            compare(names.map(p => p.name), ["Measurements", "Current Messages", "Parameters"])
            // 0.28 and 0.36 of the page's width, 4 px apart.
            fuzzyCompare(names[0].width, page.width * 0.28, 0.01)
            fuzzyCompare(names[1].width, page.width * 0.36, 0.01)
            fuzzyCompare(names[1].x, names[0].x + names[0].width + 4, 0.01)
            fuzzyCompare(names[2].x + names[2].width, page.width, 0.01)
        }

        function rowSwitches(list) {
            return Find.all(list, o => o.objectName === "rowSwitch" && o.visible)
                .sort((a, b) => a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y)
        }

        function makeLogging(zavo) {
            const list = createTemporaryObject(loggingComponent, root.contentItem, { model: zavo.root.messages.logging })
            verify(list !== null)
            wait(50)
            return list
        }

        function test_currentMessages() {
            const zavo = F.build(StandIns, CommunicationModel)
            zavo.rows("messages.logging", F.loggingRows())
            const list = makeLogging(zavo)
            const switches = rowSwitches(list)
            compare(switches.length, 5)
            // Two port sections.
            compare(Find.all(list, o => ("modelColorGeneral" in o) && ("implicitHeight" in o) && o.visible
                                        && o.children.length === 1 && ("fontShift" in o.children[0]))
                        .sort((a, b) => a.y - b.y).map(o => o.children[0].text),
                    ["COM1", "COM2"])

            // The fourth row, the first of the second port: index 3.
            mouseClick(switches[3])
            compare(zavo.calls, ["messages.logging.turnOffMessage(3)"])
            verify(!switches[3].checked)
            verify(switches[2].checked)

            // The header switch turns every message off and hides.
            const all = Find.item(list, o => o.objectName === "allSwitch")
            verify(all.visible && all.checked)
            mouseClick(all)
            compare(zavo.calls, ["messages.logging.turnOffMessage(3)", "messages.logging.turnOffAll"])
            verify(!all.visible)

            // The model lists the messages again: the row switches and the
            // header switch are back on.
            zavo.rows("messages.logging", F.loggingRows().slice(0, 4))
            wait(50)
            const again = rowSwitches(list)
            compare(again.length, 4)
            verify(again.every(s => s.checked))
            verify(all.visible && all.checked)

            // An empty list: the header alone, no switch.
            zavo.rows("messages.logging", [])
            wait(50)
            compare(rowSwitches(list).length, 0)
            verify(!all.visible)
            compare(Find.all(list, o => o.text === "Name" && o.visible).length, 1)
            compare(zavo.violations, [])
        }

        // A model that refreshes its rows in place: a message still listed
        // shows switched on again.
        function test_inPlaceRefresh() {
            const zavo = F.build(StandIns, CommunicationModel)
            zavo.rows("messages.logging", F.loggingRows())
            const list = makeLogging(zavo)
            const switches = rowSwitches(list)
            mouseClick(switches[1])
            verify(!switches[1].checked)
            compare(zavo.calls, ["messages.logging.turnOffMessage(1)"])
            verify(zavo.change("messages.logging", 4, { period: "20" }))
            verify(rowSwitches(list).every(s => s.checked))
            compare(zavo.calls, ["messages.logging.turnOffMessage(1)"])
        }

        function test_columns() {
            const zavo = F.build(StandIns, CommunicationModel)
            zavo.rows("messages.logging", F.loggingRows().slice(0, 1))
            const list = makeLogging(zavo)
            const cell = text => Find.item(list, o => o.text === text && ("fontShift" in o) && o.visible)
            compare(cell("NMEA").width, 90)
            compare(cell("ONTIME").width, 130)
            compare(cell("1").width, 80)
            compare(cell("0").width, 70)
            const sw = rowSwitches(list)[0]
            compare(cell("GGA").x, 4)
            compare(cell("GGA").width, 600 - 8 - 370 - 8 - sw.width)
            compare(cell("Type").width, 90)
            list.width = 1200
            compare(cell("NMEA").width, 180)
        }

        function test_measurements() {
            const zavo = F.build(StandIns, CommunicationModel)
            zavo.set("meas.position.lat.name", "Latitude")
            zavo.set("meas.position.lat.value", "55.75")
            zavo.set("meas.position.latSigma.name", "Latitude sigma")
            zavo.set("meas.position.latSigma.value", "0")
            zavo.set("meas.clock.date.value", "2026-12-12")
            const meas = createTemporaryObject(measComponent, root.contentItem, { model: zavo.root.meas })
            wait(50)
            compare(meas.height, 18 * 42)
            const shown = text => Find.item(meas, o => o.text === text && ("fontShift" in o))
            compare(shown("55.75").width, 150)
            // The name stops where the value starts (4 for the margins).
            compare(shown("Latitude").width, 146)
            compare(shown("0").width, 90)
            compare(shown("Latitude sigma").width, 206)
            verify(shown("2026-12-12") !== null)
            zavo.set("meas.position.lat.value", "55.76")
            verify(shown("55.76") !== null)

            zavo.set("info.serial.name", "Serial")
            zavo.set("info.serial.value", "ZV-01")
            const info = createTemporaryObject(infoComponent, root.contentItem, { model: zavo.root.info })
            wait(50)
            compare(info.height, 6 * 42)
            verify(Find.item(info, o => o.text === "ZV-01") !== null)
            compare(zavo.calls, [])
            compare(zavo.violations, [])
        }

        function test_russian() {
            const zavo = F.build(StandIns, CommunicationModel)
            zavo.rows("messages.logging", F.loggingRows())
            verify(Translations.load("ru"))
            root.modelMainToolbar.lastActivePage = root.pageParams
            const page = make(false)
            wait(50)
            for (const text of ["Измерения", "Текущие сообщения", "Параметры", "Имя", "Тип", "Триггер",
                                "Период, с", "Сдвиг, с"])
                verify(Find.item(page, o => o.text === text || o.name === text) !== null, text)
            const portrait = make(true)
            compare(list(Find.item(portrait, o => ("contentChildren" in o) && ("orientation" in o))
                    .contentChildren).map(c => c.title), ["Измерения", "Текущие сообщения", "Параметры"])
        }
    }
}
