import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import Kit
import "content/Find.js" as Find
import "content/FilesReceiver.js" as Wire

// The receiver's Files page over the program's own file models and a
// scripted receiver on 127.0.0.1: what goes on the wire as the page is
// shown and left, the layout of its panels, the portrait tabs and the
// Russian texts.
Harness {
    id: root

    ReceiverPeer { id: receiver }

    TestCase {
        name: "FilesPage"
        when: windowShown

        function init() {
            root.reset()
            receiver.reset()
            root.communicationModel.razeroModel = receiver.razeroModel
            root.communicationModel.connectionModel = receiver.connectionModel
            root.settingsModel.family = "razero"
            Wire.script(receiver, "", "STOP,30,LOG,INDEX", Wire.files(["B10,2048,2024-05-01 10:00:00"]))
        }

        function cleanup() {
            receiver.disconnectDevice()
        }

        function make(portrait) {
            const path = portrait ? "Android/Razero/Files" : "Razero/Files"
            const component = Qt.createComponent("qrc:/main/Qml/" + path + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            const props = portrait ? { page: Enums.LastActivePage.Files } : {}
            const page = createTemporaryObject(component, root.contentItem, props)
            verify(page !== null)
            return page
        }

        function connect() {
            verify(receiver.connectDevice())
            root.mainModel.connectDevice()
        }

        function requests() {
            return receiver.sent.filter(s => s === Wire.currentRequest || s === Wire.sessionRequest
                                              || s === Wire.listRequest)
        }

        function test_activationReadsAndPolls_data() {
            return [ { tag: "landscape", portrait: false }, { tag: "portrait", portrait: true } ]
        }

        // The page asks for the file being written (and again every 2 s),
        // the recording settings and the list on each activation; leaving
        // it stops only the polling.
        function test_activationReadsAndPolls(data) {
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Files
            const page = make(data.portrait)
            verify(page.visible)
            compare(receiver.sent, [])
            connect()
            compare(requests(), [Wire.currentRequest, Wire.sessionRequest, Wire.listRequest])
            const started = Date.now()
            tryVerify(() => Wire.count(receiver.sent, Wire.currentRequest) === 2, 4000)
            const period = Date.now() - started
            verify(period > 1500 && period < 3500, "poll after " + period + " ms")
            compare(Wire.count(receiver.sent, Wire.sessionRequest), 1)
            compare(Wire.count(receiver.sent, Wire.listRequest), 1)
            // The answers reached the models over the link.
            tryCompare(receiver.razeroModel.files.list.files, "count", 1)
            tryCompare(receiver.razeroModel.files.current, "noData", "No Data")

            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            verify(!page.visible)
            compare(receiver.razeroModel.files.current.noData, "")
            receiver.clearSent()
            wait(2300)
            compare(receiver.sent, [])

            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Files
            compare(requests(), [Wire.currentRequest, Wire.sessionRequest, Wire.listRequest])
        }

        // The page left while its reads are at the receiver, and shown again
        // once the receiver has answered them, reads again at once: the
        // answer the page no longer listened to still ended its request.
        function test_quickReturnReadsAtOnce_data() {
            return [ { tag: "landscape", portrait: false }, { tag: "portrait", portrait: true } ]
        }

        function test_quickReturnReadsAtOnce(data) {
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Files
            const page = make(data.portrait)
            connect()
            tryCompare(receiver.razeroModel.files.list.files, "count", 1)
            tryCompare(receiver.razeroModel.files.current, "noData", "No Data")
            receiver.forget()
            Wire.script(receiver, "", "STOP,30,LOG,INDEX",
                        Wire.files(["B10,2048,2024-05-01 10:00:00", "B11,4096,2024-05-02 10:00:00"]))

            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            receiver.clearSent()
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Files
            compare(requests(), [Wire.currentRequest, Wire.sessionRequest, Wire.listRequest])
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            verify(!page.visible)
            // The list comes after the current file's answer on the line.
            tryCompare(receiver.razeroModel.files.list.files, "count", 2)
            receiver.clearSent()
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Files
            compare(requests(), [Wire.currentRequest, Wire.sessionRequest, Wire.listRequest])
        }

        // A page that is not shown sends nothing, even on a connection; a
        // disconnection stops the polling.
        function test_hiddenPageAndDisconnection() {
            const page = make(false)
            connect()
            verify(!page.visible)
            compare(receiver.sent, [])
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Files
            compare(requests().length, 3)
            receiver.disconnectDevice()
            root.mainModel.disconnectDevice()
            receiver.clearSent()
            wait(2300)
            compare(receiver.sent, [])
        }

        // With a width of 1000 the list takes 451.46 px, the two panels
        // 270.27 px each, 4 px apart; an Android landscape page has no
        // elevation.
        function test_landscapeColumns_data() {
            return [ { tag: "desktop", android: false, elevation: 1 },
                     { tag: "android", android: true, elevation: 0 } ]
        }

        function test_landscapeColumns(data) {
            root.android = data.android
            const holder = createTemporaryObject(holderComponent, root.contentItem)
            const page = createTemporaryObject(Qt.createComponent("qrc:/main/Qml/Razero/Files.qml"), holder)
            holder.width = 1002
            holder.height = 600
            waitForRendering(page)
            compare(page.width, 1000)
            const list = page.children[0]
            const current = page.children[1]
            const session = page.children[2]
            fuzzyCompare(list.width, 451.46, 0.01)
            fuzzyCompare(current.width, 270.27, 0.01)
            fuzzyCompare(session.width, 270.27, 0.01)
            fuzzyCompare(current.x - (list.x + list.width), 4, 0.01)
            fuzzyCompare(session.x - (current.x + current.width), 4, 0.01)
            compare(list.y, 1)
            compare(list.height, 598 - 2)
            compare(current.name, "Current")
            compare(session.name, "Record Parameters")
            compare(list.Material.elevation, data.elevation)
            compare(current.Material.elevation, data.elevation)
            compare(session.Material.elevation, data.elevation)
        }

        Component {
            id: holderComponent
            Item {}
        }

        // The portrait page opens on the tab chosen last; a stored tab that
        // does not exist shows the first.
        function test_portraitTabs_data() {
            return [ { tag: "stored", stored: 2, shown: 2 }, { tag: "outside", stored: 7, shown: 0 } ]
        }

        function test_portraitTabs(data) {
            root.settingsModel.pages.logfiles = data.stored
            const page = make(true)
            const swipe = Find.having(page, "pages")
            compare(swipe.count, 3)
            compare(swipe.currentIndex, data.shown)
            const titles = []
            for (let i = 0; i < swipe.count; ++i)
                titles.push(swipe.itemAt(i).title)
            compare(titles, ["Files", "Current", "Record Parameters"])
            swipe.currentIndex = 1
            compare(root.settingsModel.pages.logfiles, 1)
            // Changing the tab sends nothing.
            compare(receiver.sent, [])
        }

        function test_russian_data() {
            return [ { tag: "landscape", portrait: false }, { tag: "portrait", portrait: true } ]
        }

        function test_russian(data) {
            Translations.load("ru")
            const page = make(data.portrait)
            if (data.portrait) {
                const swipe = Find.having(page, "pages")
                const titles = []
                for (let i = 0; i < swipe.count; ++i)
                    titles.push(swipe.itemAt(i).title)
                compare(titles, ["Файлы", "Текущий", "Параметры записи"])
            } else {
                compare(page.children[1].name, "Текущий")
                compare(page.children[2].name, "Параметры записи")
            }
        }
    }
}
