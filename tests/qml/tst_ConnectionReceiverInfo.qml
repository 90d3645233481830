import QtQuick
import QtTest
import Enums
import Kit
import "content/Find.js" as Find
import "content/Fit.js" as Fit
import "content/Shrink.js" as Shrink

// The device information block: its title for a receiver or a modem, the
// view it loads on a connection, the paging of the device's model, and the
// receiver and modem information views themselves.
Harness {
    id: root

    RecordingText { id: receiverId; name: "Receiver ID"; value: "R-0042" }
    RecordingText { id: receiverPort; name: "Current Port"; value: "COM1" }
    RecordingText { id: board; name: "GNSS Board ID"; value: "B-7" }
    RecordingText { id: modelName; name: "Model"; value: "Razero R1" }
    RecordingText { id: gnss; name: "GNSS FW"; value: "5.1" }
    RecordingText { id: web; name: "Web"; value: "2.0" }
    RecordingText { id: uboot; name: "U-Boot"; value: "2020.1" }
    RecordingText { id: linux; name: "Linux"; value: "5.10" }

    RecordingModel {
        id: receiverInfo

        property var ids: QtObject {
            property var receiver: receiverId
            property var board: board
        }
        property var port: receiverPort
        property var version: QtObject {
            property var model: modelName
            property var gnss: gnss
            property var web: web
            property var uboot: uboot
            property var linuxVer: linux
        }
    }

    Component {
        id: textComponent

        RecordingText {}
    }

    RecordingModel {
        id: modemParams

        property var info: QtObject {
            property var id: textComponent.createObject(modemParams, { name: "Id", value: "M-9" })
            property var model: textComponent.createObject(modemParams, { name: "Model", value: "RM-1" })
            property var serialNum: textComponent.createObject(modemParams, { name: "Serial number" })
            property var verFw: textComponent.createObject(modemParams, { name: "Firmware" })
            property var verBl: textComponent.createObject(modemParams, { name: "Bootloader" })
            property var cpuNum: textComponent.createObject(modemParams, { name: "CPU" })
            property var revDig: textComponent.createObject(modemParams, { name: "Digital" })
            property var revRf: textComponent.createObject(modemParams, { name: "RF" })
            property var thempDig: textComponent.createObject(modemParams, { name: "Temperature Digital, °C" })
            property var thempRf: textComponent.createObject(modemParams, { name: "Temperature RF, °C", value: "41.5" })
        }
        property var adc: QtObject {
            property var rssi: textComponent.createObject(modemParams, { name: "Rssi", value: "-71" })
            property var ant: textComponent.createObject(modemParams, { name: "Antenna" })
            property var pwr: textComponent.createObject(modemParams, { name: "Power" })
            property var _8v4: textComponent.createObject(modemParams, { name: "8v4", value: "8.38" })
        }
    }

    TestCase {
        name: "ConnectionReceiverInfo"
        when: windowShown

        function init() {
            root.reset()
            root.communicationModel.razeroModel = { info: receiverInfo }
            root.communicationModel.razeroModemModel = { params: modemParams }
            receiverInfo.clearCalls()
            modemParams.clearCalls()
        }

        function makeBlock() {
            const component = Qt.createComponent("qrc:/main/Qml/Connection/ReceiverInfo.qml")
            compare(component.status, Component.Ready, component.errorString())
            const block = createTemporaryObject(component, root.contentItem, {
                page: Enums.LastActivePage.Connect, modelMainToolbar: root.modelMainToolbar })
            verify(block !== null)
            block.width = 300
            block.height = 480
            return block
        }

        function loaded(block) {
            const loader = Find.item(block, o => o instanceof Loader)
            return loader.item
        }

        function test_titleBeforeAnyConnection_data() {
            return [
                { tag: "receiver", family: "razero", title: "Receiver Info" },
                { tag: "modem", family: "razeroModem", title: "Modem Info" },
            ]
        }

        function test_titleBeforeAnyConnection(data) {
            root.settingsModel.family = data.family
            const block = makeBlock()
            compare(block.name, data.title)
            verify(block.hideBlock)
            compare(loaded(block), null)
            compare(receiverInfo.calls.concat(modemParams.calls), [])
        }

        function test_connectedDevice_data() {
            return [
                { tag: "receiver", family: "razero", title: "Receiver Info", model: receiverInfo,
                  view: "ReceiverInfo", rows: 8, height: 336 },
                { tag: "modem", family: "razeroModem", title: "Modem Info", model: modemParams,
                  view: "Info", rows: 14, height: 630 },
            ]
        }

        function test_connectedDevice(data) {
            const block = makeBlock()
            root.settingsModel.family = data.family
            root.mainModel.connectDevice()
            compare(block.name, data.title)
            compare(data.model.calls, ["update"])
            const view = loaded(block)
            verify(view !== null)
            compare(view.height, data.height)
            compare(Find.all(view, o => ("param" in o)).length, data.rows)

            // Paging: leaving the page idles the model, coming back asks again.
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Connect
            compare(data.model.calls, ["update", "idle", "update"])

            root.mainModel.disconnectDevice()
            compare(data.model.calls, ["update", "idle", "update", "idle"])
            verify(block.hideBlock)
            compare(loaded(block), null)
            compare(block.name, data.title, "the title stays after the connection")
        }

        function test_connectedWhileAnotherPageShown() {
            const block = makeBlock()
            root.settingsModel.family = "razero"
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            root.mainModel.connectDevice()
            verify(loaded(block) !== null, "the view is loaded")
            compare(receiverInfo.calls, [], "but nothing is asked")
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Connect
            compare(receiverInfo.calls, ["update"])
        }

        function test_modemAfterReceiver() {
            root.settingsModel.family = "razero"
            const block = makeBlock()
            root.mainModel.connectDevice()
            root.mainModel.disconnectDevice()
            compare(block.name, "Receiver Info")
            root.settingsModel.family = "razeroModem"
            root.mainModel.connectDevice()
            compare(block.name, "Modem Info")
            verify(Find.having(loaded(block), "info") !== null)
        }

        function test_unknownDevice() {
            const block = makeBlock()
            root.settingsModel.family = "jevano"
            root.mainModel.connectDevice()
            compare(loaded(block), null)
            compare(receiverInfo.calls.concat(modemParams.calls), [])
        }

        // In the terminal mode the device was not recognised and the
        // settings know no family: the block is hidden, loads nothing and
        // asks nothing, on page changes and on the disconnection (when the
        // stored kind answers again), and reports no unknown receiver.
        function test_terminalMode_data() {
            return [
                { tag: "receiver stored", family: "razero" },
                { tag: "modem stored", family: "razeroModem" },
            ]
        }

        function test_terminalMode(data) {
            root.settingsModel.family = data.family
            const block = makeBlock()
            verify(block.visible)
            Log.clear()
            root.settingsModel.family = ""
            root.mainModel.terminalMode = true
            root.mainModel.connectDevice()
            verify(!block.visible, "no empty frame in the mode")
            compare(loaded(block), null)
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Connect
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Satellites
            // The mode ends before the disconnection is reported.
            root.settingsModel.family = data.family
            root.mainModel.terminalMode = false
            root.mainModel.disconnectDevice()
            compare(receiverInfo.calls.concat(modemParams.calls), [])
            verify(!Log.contains("unknown receiver"), Log.messages.join("\n"))
            verify(block.visible)

            // The next connection, without the mode, shows the device again.
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Connect
            root.mainModel.connectDevice()
            verify(block.visible)
            verify(loaded(block) !== null)
            compare(receiverInfo.calls.concat(modemParams.calls), ["update"])
        }

        function test_receiverRows() {
            const block = makeBlock()
            root.settingsModel.family = "razero"
            root.mainModel.connectDevice()
            const rows = Find.all(loaded(block), o => ("param" in o))
            compare(rows.map(r => r.param.name), ["Receiver ID", "Current Port", "Model", "GNSS Board ID",
                                                 "GNSS FW", "Web", "U-Boot", "Linux"])
            compare(rows.map(r => r.widthValue / r.width), [0.7, 0.7, 0.7, 0.3, 0.3, 0.7, 0.7, 0.7])
            compare(rows[0].children[1].text, "R-0042")
            receiverId.value = "R-0043"
            compare(rows[0].children[1].text, "R-0043")
        }

        // An identity of real length on the connection page's middle panel
        // at the least window (640 wide), under its name in either
        // language: shown whole, its name beside it where both fit, else
        // above it; the rows below move down and nothing is drawn over
        // another.
        function test_identityWhole_data() {
            return [
                { tag: "board", family: "razero", text: board, name: "GNSS Board ID", value: "GB-7Z3101-2083-0042" },
                { tag: "board, Russian", family: "razero", text: board, name: "ID платы ГНСС", value: "GB-7Z3101-2083-0042" },
                { tag: "modem serial", family: "razeroModem", serial: true, name: "Serial number", value: "RZU450-2206-00417" },
                { tag: "modem serial, Russian", family: "razeroModem", serial: true, name: "Серийный номер",
                  value: "RZU450-2206-00417" },
            ]
        }

        function test_identityWhole(data) {
            const text = data.serial ? modemParams.info.serialNum : data.text
            const before = [text.name, text.value]
            try {
                text.name = data.name
                text.value = data.value
                const block = makeBlock()
                const margin = root.modelStyle.size.margin
                block.width = (640 - 2 * margin.def - 2 * margin.betweenGroups) / 3
                root.settingsModel.family = data.family
                root.mainModel.connectDevice()
                const view = loaded(block)
                const rows = Find.all(view, o => ("param" in o) && o.parent === view)
                const row = rows.filter(r => r.param === text)[0]
                waitForRendering(view)
                const value = Find.item(row, o => o.text === data.value && ("truncated" in o))
                verify(!value.truncated && value.contentWidth <= value.width + 0.5,
                       data.value + ": " + value.contentWidth + " px in " + value.width)
                const name = Find.item(row, o => o.text === data.name && ("truncated" in o))
                verify(!name.truncated, data.name)
                verify(!Shrink.overlap(name, value, row, Fit), data.name + " drawn over " + data.value)
                for (let i = 0; i + 1 < rows.length; ++i)
                    verify(rows[i].y + rows[i].height <= rows[i + 1].y + 0.5, "row " + i + " over the next")
            } finally {
                text.name = before[0]
                text.value = before[1]
            }
        }

        function test_modemRows() {
            const block = makeBlock()
            root.settingsModel.family = "razeroModem"
            root.mainModel.connectDevice()
            const view = loaded(block)
            const rows = Find.all(view, o => ("param" in o))
            compare(rows.map(r => r.param.name), ["Id", "Model", "Serial number", "Firmware", "Bootloader", "CPU",
                                                 "Digital", "RF", "Temperature Digital, °C", "Temperature RF, °C",
                                                 "Rssi", "Antenna", "Power", "8v4"])
            compare(rows[9].children[1].text, "41.5", "shown as the modem sent it")
            const adc = Find.item(view, o => o !== view && ("model" in o) && ("_8v4" in o.model))
            compare(adc.height, 210)
            compare(adc.children[0].text, "ADC")
            compare(adc.children[0].height, 42)
        }
    }
}
