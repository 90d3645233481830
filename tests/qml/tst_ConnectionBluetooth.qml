import QtQuick
import QtTest
import Kit
import "content/Find.js" as Find

// The Bluetooth device list over the real Bluetooth model, its scanner
// told by the test what it found.
Harness {
    id: root

    ConnectionPeer { id: peer }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    TestCase {
        name: "ConnectionBluetooth"
        when: windowShown

        function init() {
            root.reset()
            peer.reset()
        }

        function makePage() {
            const component = Qt.createComponent("qrc:/main/Qml/Connection/Bluetooth.qml")
            compare(component.status, Component.Ready, component.errorString())
            const page = createTemporaryObject(component, root.contentItem, { model: peer.model.port.bluetooth })
            verify(page !== null)
            page.height = 400
            return page
        }

        function list(page) {
            return Find.item(page, o => o instanceof ListView)
        }

        function row(page, index) {
            tryVerify(() => list(page).itemAtIndex(index) !== null)
            return list(page).itemAtIndex(index)
        }

        function filterButton(page) {
            return Find.having(page, "suffix")
        }

        function test_noDevices() {
            const page = makePage()
            compare(list(page).count, 0)
            compare(Find.having(page, "roundedScale").text, "Scan Devices")
            compare(page.children[0].height, 46)
        }

        function test_rows() {
            peer.discovered("00:11:22:33:44:55", "Rover")
            peer.discovered("66:77:88:99:AA:BB", "Base")
            const page = makePage()
            compare(list(page).count, 2)
            const first = row(page, 0)
            const texts = Find.all(first, o => ("fontShift" in o))
            compare(texts.map(t => t.text), ["Rover", "00:11:22:33:44:55"])
            compare(texts.map(t => t.font.pointSize), [14, 10])
            compare(first.height, 42)
            compare(first.color, Qt.color("transparent"))
        }

        function test_clickPicksTheDeviceOnce() {
            peer.discovered("00:11:22:33:44:55", "Rover")
            const page = makePage()
            const bluetooth = peer.model.port.bluetooth
            const kept = createTemporaryObject(signalSpy, root, { target: bluetooth, signalName: "deviceKeeped" })
            mouseClick(row(page, 0))
            compare(bluetooth.selectedIndex, 0)
            compare(kept.count, 1)
            compare(row(page, 0).color, root.modelStyle.color.general.secondary)
            mouseClick(row(page, 0))
            compare(kept.count, 1, "the highlighted row is not stored again")
        }

        function test_doubleClickAsksToConnect() {
            peer.discovered("00:11:22:33:44:55", "Rover")
            const page = makePage()
            const connect = createTemporaryObject(signalSpy, root, { target: page, signalName: "connectToDevice" })
            mouseDoubleClickSequence(row(page, 0))
            compare(connect.count, 1)
            compare(peer.model.port.bluetooth.selectedIndex, 0)
        }

        function test_filterToggles() {
            peer.discovered("00:11:22:33:44:55", "Rover")
            const page = makePage()
            const bluetooth = peer.model.port.bluetooth
            mouseClick(row(page, 0))
            const button = filterButton(page)
            const before = bluetooth.filter
            mouseClick(button)
            compare(bluetooth.filter, !before)
            compare(bluetooth.selectedIndex, -1, "the highlight is cleared")
            compare(button.srcUp, bluetooth.filter ? "qrc:/assets/filterU.svg" : "qrc:/assets/filterNoU.svg")
            compare(button.srcFocus, bluetooth.filter ? "qrc:/assets/filterF.svg" : "qrc:/assets/filterNoF.svg")
        }

        function test_scanErrorsReachStatusLine() {
            const page = makePage()
            peer.scanFailed("The Bluetooth adapter is powered off.")
            compare(root.mainModel.errors, ["The Bluetooth adapter is powered off."])
            // Built again, the page asks for the texts and posts the error again.
            page.destroy()
            wait(0)
            makePage()
            compare(root.mainModel.errors.length, 2)
        }

        function test_languageSwitch() {
            const page = makePage()
            Translations.load("ru")
            root.mainModel.appLanguageChanged()
            compare(Find.having(page, "roundedScale").text, "Сканировать")
        }
    }
}
