import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Enums
import Kit
import settings.Model
import communication.Model
import main.Model
import "content/Find.js" as Find
import "content/Fit.js" as Fit
import "content/Shrink.js" as Shrink
import "content/Settle.js" as Settle
import "qrc:/main/Qml" as V

// The modem page set over the program's own modem models: a scripted modem
// on 127.0.0.1 reached over TCP, and serial lines made by socat with lrzsz's
// rx or a scripted XMODEM receiver at the far end. Every check looks at the
// bytes the modem gets for a user's action.
Harness {
    id: root

    readonly property string config: [
        "inf,id  M-9", "adc,rssi  -71", "uhf,ser  S-123", "uhf,srev  B", "uhf,pwr  H", "uhf,mode  DUPLEX",
        "uhf,prt  TRIMTALK", "uhf,sbaud  115200", "uhf,baud  9600", "uhf,rx  433.125 MHz",
        "uhf,tx  433.125 MHz", "uhf,flow  410", "uhf,fupp  470", "uhf,supply  on", "blt,mode  slave",
        "blt,passphrase  RZ-M1", "blt,pin  1234", "blt,destname  base", "net,wlan,mode  ap",
        "net,wlan,ap,ssid  rz", "net,wlan,ap,passphrase  oldpass", "net,wlan,auth  wpa2",
        "route,rx  rs", "route,tx  bt", "led,status  wifi"
    ].join("\t\n")
    readonly property string list: "ost,mdm,par:cfg,list\r\n"
    property ModemPeer rig: null

    Component {
        id: rigComponent

        ModemPeer {}
    }

    Component {
        id: containerComponent

        Item {
            anchors.fill: parent
        }
    }

    // The window's part around the modem's tools page: the page loaded as
    // the window loads a device's views, unloaded when the port closes, the
    // status line with the main model's texts, and the program's countdown
    // behind reconnectEx.
    Component {
        id: windowComponent

        Item {
            property alias views: views
            property alias statusBar: statusBar

            anchors.fill: parent

            Loader {
                id: views

                width: parent.width
                height: parent.height - statusBar.height
                Component.onCompleted: setSource("qrc:/main/Qml/RazeroModem/Tools.qml",
                                                 { "page": Enums.LastActivePage.Tools })
            }

            V.StatusBar {
                id: statusBar

                anchors.bottom: parent.bottom
                width: parent.width
                modelLogging: root.communicationModel.loggingModel
            }

            ReconnectWaiter {
                id: countdown

                onSteped: text => root.mainModel.message(text)
            }

            Connections {
                target: root.mainModel

                function onCloseCurrentPort() {
                    views.source = ""
                }

                function onReconnectEx(seconds) {
                    countdown.startEx(seconds)
                }

                function onMessage(text) {
                    statusBar.message = text
                    statusBar.error = false
                }

                function onError(text) {
                    statusBar.message = text
                    statusBar.error = true
                }
            }
        }
    }

    // The status line alone, with the main model's texts; at the top, clear
    // of the page's buttons.
    Component {
        id: statusLineComponent

        V.StatusBar {
            id: statusLine

            width: parent.width
            modelLogging: root.communicationModel.loggingModel

            Connections {
                target: root.mainModel

                function onError(text) {
                    statusLine.message = text
                    statusLine.error = true
                }

                function onMessage(text) {
                    statusLine.message = text
                    statusLine.error = false
                }
            }
        }
    }

    // The program's settings, main and communication models on a scripted
    // modem, for the whole page set with its terminal.
    ModemPeer {
        id: terminalPeer
        link: "program"
    }

    // The window closes the port when asked to.
    Connections {
        target: root.mainModel

        function onCloseCurrentPort() {
            if (root.rig)
                root.rig.closePort()
        }
    }

    Connections {
        target: root.rig

        function onHubError(text) {
            root.mainModel.error(text)
        }
    }

    TestCase {
        id: test
        name: "RazeroModem"
        when: windowShown

        function init() {
            root.settingsModel = SettingsModel
            root.mainModel = MainModel
            root.communicationModel = CommunicationModel
            root.reset()
            // Each test's rig outlives its views (until the file's end).
            root.rig = rigComponent.createObject(root)
            const rig = root.rig
            root.communicationModel.razeroModemModel = rig.model
            root.communicationModel.terminalModeModel = rig.terminalMode
            root.communicationModel.connectionModel = { "serialPort": function() { return rig.serial } }
            rig.model.params.uhf.expanded = true
            rig.model.params.wlan.expanded = false
            rig.model.tools.reset.expanded = true
        }

        function cleanup() {
            root.rig.stop()
        }

        // The parameters and tools pages of the page set (its terminal page
        // has tests of its own over the real settings and main models).
        function pageSet(portrait) {
            const container = createTemporaryObject(containerComponent, root.contentItem)
            const pages = [["Params", Enums.LastActivePage.ReceiverParams], ["Tools", Enums.LastActivePage.Tools]]
            for (const [file, page] of pages) {
                const path = "qrc:/main/Qml/" + (portrait ? "Android/" : "") + "RazeroModem/" + file + ".qml"
                const component = Qt.createComponent(path)
                compare(component.status, Component.Ready, component.errorString())
                verify(component.createObject(container, { "page": page }) !== null)
            }
            return container
        }

        // A modem found on a TCP line, its configuration read.
        // What the modem received from the byte at from on. A modem slow to
        // confirm command mode (as on a loaded machine) is asked once more
        // with "dumb"; that probe belongs to entering command mode, not to
        // what a page sends, and is left out.
        function sent(from) {
            return root.rig.received().substring(from || 0).replace("+++dumb\r\n", "+++")
        }

        // The scripted modem answers from this thread: the peer searches
        // again when a held thread held the modem too (ModemPeer.openTcp).
        function connectModem(search) {
            root.rig.actAsModem(root.config)
            verify(root.rig.openTcp(search === undefined ? true : search))
            verify(root.rig.waitFound(), "modem found")
            root.mainModel.connectDevice()
            // A loaded machine may take its time over the whole list.
            tryVerify(() => root.rig.model.params.uhf.pwr.index === 0, 15000,
                      "configuration read; the modem received " + JSON.stringify(root.rig.received()))
        }

        // The first object below root, popups and other non-visual parts
        // included, for which predicate is true.
        function object(root, predicate) {
            if (!root)
                return null
            if (predicate(root))
                return root
            const kids = [].concat(root.data ? Array.from(root.data) : [],
                                   root.contentData ? Array.from(root.contentData) : [])
            for (const kid of kids) {
                const found = object(kid, predicate)
                if (found)
                    return found
            }
            return null
        }

        function showPage(page) {
            root.settingsModel.mainToolbar.lastActivePage = page
        }

        function changesList(view) {
            return Find.item(view, o => o instanceof ListView && o.model === root.rig.model.params.changes)
        }

        function rows(view) {
            const list = changesList(view)
            const out = []
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                out.push(row.title + "|" + row.initValue + "|" + row.newValue)
            }
            return out
        }

        function button(view, text) {
            return object(view, o => o.text === text && typeof o.clicked === "function" && o.visible)
        }

        function test_connectionReadsTheConfiguration() {
            showPage(Enums.LastActivePage.ReceiverParams)
            const view = pageSet(false)
            connectModem()
            compare(sent(), "+++" + root.list)
            const uhf = root.rig.model.params.uhf
            const power = Find.item(view, o => o.model === uhf.pwr && ("value" in o) && ("source" in o))
            verify(power !== null)
            compare(power.value, "High")
            const rssi = Find.item(view, o => o.param === root.rig.model.params.adc.rssi)
            compare(rssi.param.value, "-71")
            verify(rssi.visible)
        }

        // Power to Low records the change, back to High removes it.
        function test_powerChange() {
            showPage(Enums.LastActivePage.ReceiverParams)
            const view = pageSet(false)
            connectModem()
            const uhf = root.rig.model.params.uhf
            const stack = Find.item(view, o => o instanceof StackView)
            const cell = Find.item(view, o => o.model === uhf.pwr && ("value" in o) && ("source" in o))
            const choose = function(index) {
                mouseClick(cell)
                tryCompare(stack, "busy", false)
                compare(stack.depth, 2)
                const loader = stack.currentItem.contentItem.children[0].children[1]
                const list = loader.item.children[0]
                mouseClick(list.itemAtIndex(index))
                tryCompare(stack, "depth", 1)
                tryCompare(stack, "busy", false)
            }
            choose(1)
            compare(rows(view), ["UHF / Power |High|Low"])
            choose(0)
            compare(rows(view), [])
            compare(sent(), "+++" + root.list, "nothing sent")
        }

        function test_frequencyAboveTheLimit() {
            showPage(Enums.LastActivePage.ReceiverParams)
            const view = pageSet(false)
            connectModem()
            const uhf = root.rig.model.params.uhf
            const row = Find.item(view, o => o.param === uhf.rx && ("valueValidator" in o))
            const field = Find.item(row, o => ("setValue" in o) && ("validator" in o))
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (const c of "471")
                keyClick(c)
            compare(root.mainModel.lastError, "Frequency must be no greater than 470 MHz")
            keyClick(Qt.Key_Return)
            compare(uhf.rx.value, "433.125")
            compare(rows(view), [])
            field.selectAll()
            for (const c of "409")
                keyClick(c)
            compare(root.mainModel.lastError, "Frequency must be no less than 410 MHz")
            field.selectAll()
            for (const c of "440")
                keyClick(c)
            compare(root.mainModel.lastError, "")
            keyClick(Qt.Key_Return)
            compare(rows(view), ["UHF / RX, MHz|433.125|440"])
        }

        // Three changes, the second refused: all three go out in order, then
        // the store command and a new read; one error line, its secret masked.
        function test_saveWithARefusal() {
            showPage(Enums.LastActivePage.ReceiverParams)
            const view = pageSet(false)
            const rig = root.rig
            rig.answer("ost,mdm,par:uhf,pwr,L\r\n", "PROGRAMMED OK\r\n")
            rig.answer("ost,mdm,par:net,wlan,ap,passphrase,n3wpass\r\n", "INCORRECT ENTRY\r\n")
            rig.answer("ost,mdm,par:led,status,bt\r\n", "PROGRAMMED OK\r\n")
            rig.answer("ost,mdm,par:cfg,save\r\n", "PROGRAMMED OK\r\n")
            connectModem()
            const params = rig.model.params
            params.uhf.pwr.index = 1
            params.wlan.apPassPhrase.value = "n3wpass"
            params.led.status.index = 1
            compare(rows(view), ["UHF / Power |High|Low", "WLAN / AP / Pass Phrase|********|********",
                                 "LED / Status|WiFi|Bluetooth"])
            const before = rig.received().length
            mouseClick(button(view, "Save"))
            const errors = object(view, o => o instanceof Popup && ("model" in o) && o.width === 600)
            tryVerify(() => errors.opened, 5000)
            compare(errors.model, ["ost,mdm,par:net,wlan,ap,passphrase,********\tINCORRECT ENTRY"])
            tryVerify(() => rig.received().endsWith(root.list), 3000)
            compare(sent(before),
                    "+++" + "ost,mdm,par:uhf,pwr,L\r\n" + "ost,mdm,par:net,wlan,ap,passphrase,n3wpass\r\n"
                    + "ost,mdm,par:led,status,bt\r\n" + "ost,mdm,par:cfg,save\r\n" + root.list)
            compare(root.mainModel.messages, [], "no success message with a refusal")
            tryCompare(changesList(view), "count", 0)
            mouseClick(button(errors, "Ok"))
            tryVerify(() => !errors.visible)
            compare(params.changes.errors, [])
        }

        // The save dialog closes and reports when the modem never confirms
        // command mode.
        function test_saveWithoutCommandMode() {
            showPage(Enums.LastActivePage.ReceiverParams)
            const view = pageSet(false)
            const rig = root.rig
            let found = false
            rig.deviceConnected.connect(() => found = true)
            verify(rig.openTcp(false))
            tryVerify(() => found)
            root.mainModel.connectDevice()
            rig.model.params.blt.destName.value = "rover"
            mouseClick(button(view, "Save"))
            const progress = object(view, o => o instanceof Popup && o.title === "Saving...")
            tryVerify(() => progress.opened)
            tryCompare(root.mainModel, "lastError", "Modem parameters have not been saved", 5000)
            tryVerify(() => !progress.visible)
            compare(rows(view).length, 1, "the changes stay for another try")
            verify(rig.received().indexOf("ost,mdm,par:blt") < 0)
        }

        function test_updateWithoutCommandMode() {
            showPage(Enums.LastActivePage.ReceiverParams)
            const view = pageSet(false)
            const rig = root.rig
            let found = false
            rig.deviceConnected.connect(() => found = true)
            verify(rig.openTcp(false))
            tryVerify(() => found)
            root.mainModel.connectDevice()
            mouseClick(button(view, "Update"))
            tryCompare(root.mainModel, "lastError", "Can not read the modem configuration", 5000)
        }

        // The modem misses one "+++": that "Update" is told in red on the
        // status line, and the next one, which reads every value again,
        // takes the text away.
        function test_goodUpdateTakesTheFailureAway() {
            showPage(Enums.LastActivePage.ReceiverParams)
            const view = pageSet(false)
            const line = createTemporaryObject(statusLineComponent, root.contentItem)
            const rig = root.rig
            rig.hubMessage.connect(root.mainModel.message)
            connectModem()
            compare(root.mainModel.errors, [])
            rig.forget()
            mouseClick(button(view, "Update"))
            tryCompare(line, "message", "Can not read the modem configuration", 5000)
            verify(line.error)
            compare(root.mainModel.errors, ["Can not read the modem configuration"])
            rig.actAsModem(root.config.replace("uhf,pwr  H", "uhf,pwr  L"))
            mouseClick(button(view, "Update"))
            tryVerify(() => rig.model.params.uhf.pwr.index === 1, 15000)
            tryCompare(line, "message", "", 3000)
            compare(root.mainModel.errors, ["Can not read the modem configuration"])
            rig.hubMessage.disconnect(root.mainModel.message)
        }

        // Typed text beyond Latin-1 is refused on the status line.
        function test_latin1Only() {
            showPage(Enums.LastActivePage.ReceiverParams)
            pageSet(false)
            connectModem()
            root.rig.model.params.wlan.apSsid.value = "сеть"
            compare(root.mainModel.lastError, "WLAN / AP / SSID: only Latin characters are allowed")
            compare(root.rig.model.params.wlan.apSsid.value, "rz")
        }

        // Text the modem cannot take is refused once: the field shows the
        // modem's value again, and leaving the field, coming back to it
        // and leaving it again says nothing more and records no change.
        function test_refusedTextIsNotCommittedAgain() {
            showPage(Enums.LastActivePage.ReceiverParams)
            root.rig.model.params.wlan.expanded = true
            const view = pageSet(false)
            connectModem()
            const ssid = root.rig.model.params.wlan.apSsid
            const row = Find.item(view, o => o.param === ssid && ("passwordMode" in o))
            const field = Find.item(row, o => ("setValue" in o) && ("validator" in o))
            tryCompare(field, "text", "rz")
            field.forceActiveFocus()
            field.remove(0, field.text.length)
            field.insert(0, "сеть")
            keyClick(Qt.Key_Return)
            const refusal = "WLAN / AP / SSID: only Latin characters are allowed"
            compare(root.mainModel.errors, [refusal])
            compare(field.text, "rz", "the modem's value again")
            view.forceActiveFocus()
            field.forceActiveFocus()
            view.forceActiveFocus()
            compare(root.mainModel.errors, [refusal])
            compare(rows(view), [])
            compare(ssid.value, "rz")
        }

        function test_secretsUsePasswordEcho() {
            showPage(Enums.LastActivePage.ReceiverParams)
            root.rig.model.params.wlan.expanded = true
            root.rig.model.params.blt.expanded = true
            const view = pageSet(false)
            connectModem()
            const params = root.rig.model.params
            for (const param of [params.blt.pin, params.wlan.apPassPhrase, params.wlan.ipPassPhrase]) {
                const row = Find.item(view, o => o.param === param && ("passwordMode" in o))
                verify(row.passwordMode, param.name)
            }
            // The Bluetooth device name is broadcast by the modem: no secret.
            for (const param of [params.wlan.apSsid, params.blt.passPhrase]) {
                const row = Find.item(view, o => o.param === param && ("passwordMode" in o))
                verify(!row.passwordMode, param.name)
            }
            const name = Find.item(view, o => o.param === params.blt.passPhrase && ("passwordMode" in o))
            compare(name.param.name, "Device Name")
            const field = Find.item(name, o => ("echoMode" in o))
            compare(field.echoMode, TextInput.Normal)
            compare(field.text, "RZ-M1")
            // In the changes list too; the PIN stays masked there.
            params.blt.passPhrase.value = "Base 2"
            params.blt.pin.value = "4321"
            compare(rows(view), ["Bluetooth / Device Name|RZ-M1|Base 2", "Bluetooth / Device Pin|********|********"])
        }

        function reboot(view) {
            // A click right after a test that closed a dialog can be taken by
            // that dialog's leaving overlay: the button is pressed in code.
            button(view, "Reboot").clicked()
            const dialog = object(view, o => o instanceof Popup && o.visible)
            tryVerify(() => dialog.opened)
            return dialog
        }

        function test_reboot() {
            showPage(Enums.LastActivePage.Tools)
            const view = pageSet(false)
            connectModem()
            const before = root.rig.received().length
            const dialog = reboot(view)
            const started = Date.now()
            mouseClick(button(dialog, "Yes"))
            tryVerify(() => !dialog.visible)
            tryVerify(() => root.rig.received().substring(before) === "+++ost,mdm,par:cfg,restart\r\n", 3000)
            tryVerify(() => !root.rig.peerConnected(), 5000)
            const elapsed = Date.now() - started
            verify(elapsed >= 1500 && elapsed < 4000, "closed " + elapsed + " ms later")
            compare(root.mainModel.calls.filter(c => c === "closeCurrentPort" || c.startsWith("reconnectEx")),
                    ["closeCurrentPort", "reconnectEx(20)"])
            compare(root.settingsModel.mainToolbar.lastActivePage, Enums.LastActivePage.Connect)
            compare(root.settingsModel.mainToolbar.calls.slice(-2), ["lastActivePage=" + Enums.LastActivePage.Connect,
                                                                     "update"])
        }

        function test_rebootNo() {
            showPage(Enums.LastActivePage.Tools)
            const view = pageSet(false)
            connectModem()
            const before = root.rig.received().length
            const dialog = reboot(view)
            mouseClick(button(dialog, "No"))
            wait(300)
            compare(root.rig.received().length, before)
        }

        // A modem that never confirms command mode is not restarted.
        function test_rebootWithoutCommandMode() {
            showPage(Enums.LastActivePage.Tools)
            const view = pageSet(false)
            const rig = root.rig
            let found = false
            rig.deviceConnected.connect(() => found = true)
            verify(rig.openTcp(false))
            tryVerify(() => found)
            root.mainModel.connectDevice()
            mouseClick(button(reboot(view), "Yes"))
            tryCompare(root.mainModel, "lastError", "Can not restart modem", 5000)
            compare(root.mainModel.errors.filter(e => e === "Can not restart modem").length, 1)
            verify(rig.received().indexOf("restart") < 0)
            verify(rig.peerConnected())
            compare(root.mainModel.calls.indexOf("closeCurrentPort"), -1)
        }

        function firmwarePanel(view) {
            return Find.item(view, o => ("serialPortConnected" in o))
        }

        function test_firmwareNeedsASerialPort() {
            showPage(Enums.LastActivePage.Tools)
            const view = pageSet(false)
            connectModem()
            const panel = firmwarePanel(view)
            const upload = button(panel, "Upload")
            verify(!upload.enabled)
            const warning = Find.item(panel, o => o.text === "Warning: firmware upload is only possible when connected via serial port")
            verify(warning.visible)
            compare(String(warning.color), String(Qt.color("red")))
            compare(upload.y, warning.y + warning.height + 10)
        }

        function startUpload(view, size) {
            const panel = firmwarePanel(view)
            showPage(Enums.LastActivePage.ReceiverParams)
            showPage(Enums.LastActivePage.Tools)
            const upload = Find.item(panel, o => o.text === "Upload" && ("model" in o))
            verify(upload.enabled)
            const progress = object(view, o => o instanceof Popup && ("widthBtn" in o))
            let shown = false
            progress.aboutToShow.connect(() => shown = true)
            upload.model.start(root.rig.writeImage(size))
            verify(shown, "the popup opens at once")
            return progress
        }

        function progressRows(progress) {
            return Find.all(progress.contentItem, o => ("param" in o)).map(o => o.param.value)
        }

        // lrzsz's rx gets the image byte for byte.
        function test_uploadToRx() {
            showPage(Enums.LastActivePage.Tools)
            const view = pageSet(false)
            verify(root.rig.openSerialToRx(true))
            root.mainModel.connectDevice()
            const progress = startUpload(view, 100 * 1024)
            tryVerify(() => root.rig.rxFinished(), 20000)
            verify(root.rig.imageArrived())
            // The EOT's ACK stands a moment before the popup closes; rx may
            // leave before that answer crosses the line, and then the last
            // block, which counts with it, is not counted.
            for (let turn = 0; turn < 60 && progress.visible; ++turn)
                wait(50)
            const whole = !progress.visible
            // rx asks for a block again when it waited too long for it, which
            // a loaded machine can cause now and then; every block arrives.
            const rows = progressRows(progress)
            compare(rows[0], whole ? "102400 / 102400" : "101376 / 102400")
            const blocks = rows[1].match(whole ? /^100 \/ (\d+) \/ 100$/ : /^99 \/ (\d+) \/ 100$/)
            verify(blocks !== null && Number(blocks[1]) <= 3, rows[1])
            if (progress.visible)
                mouseClick(button(progress, "Cancel"))
            tryVerify(() => !progress.visible)
        }

        // A block refused once is sent again; success closes the line and
        // asks for the reconnection.
        function test_uploadWithARepeat() {
            showPage(Enums.LastActivePage.Tools)
            const view = pageSet(false)
            verify(root.rig.openSerialToReceiver(true, 3))
            root.mainModel.connectDevice()
            const progress = startUpload(view, 10000)
            // The EOT's ACK stands for a while before the upload ends.
            tryVerify(() => !progress.visible, 10000)
            verify(root.rig.imageArrived())
            compare(progressRows(progress), ["10000 / 10000", "10 / 1 / 10"])
            compare(root.mainModel.messages, ["Firmware is uploaded"])
            compare(root.mainModel.calls.filter(c => c === "closeCurrentPort" || c.startsWith("reconnectEx")),
                    ["closeCurrentPort", "reconnectEx(20)"])
            compare(root.settingsModel.mainToolbar.lastActivePage, Enums.LastActivePage.Connect)
        }

        // Success closes the port, which unloads the views, yet "Firmware is
        // uploaded" reaches the status line in blue; the countdown of the
        // reconnection follows.
        function test_uploadSuccessIsReported() {
            showPage(Enums.LastActivePage.Tools)
            const window = createTemporaryObject(windowComponent, root.contentItem)
            tryVerify(() => window.views.item !== null)
            verify(root.rig.openSerialToReceiver(true, 0))
            root.mainModel.connectDevice()
            startUpload(window.views.item, 10000)
            tryVerify(() => window.views.item === null, 10000, "the views are unloaded")
            verify(root.rig.imageArrived())
            compare(window.statusBar.message, "Firmware is uploaded")
            const status = Find.item(window.statusBar, o => o.text === "Firmware is uploaded")
            compare(String(status.color), String(Qt.color("blue")))
            compare(root.mainModel.calls.filter(c => c === "closeCurrentPort" || c.startsWith("reconnectEx")),
                    ["closeCurrentPort", "reconnectEx(20)"])
            compare(root.settingsModel.mainToolbar.lastActivePage, Enums.LastActivePage.Connect)
            tryCompare(window.statusBar, "message", "Reconnect in 19s ...", 3000)
            compare(root.mainModel.messages, ["Firmware is uploaded", "Reconnect in 19s ..."])
            compare(root.mainModel.errors, [])
        }

        function test_uploadCancel() {
            showPage(Enums.LastActivePage.Tools)
            const view = pageSet(false)
            verify(root.rig.openSerialToReceiver(true, 0, 3))
            root.mainModel.connectDevice()
            const progress = startUpload(view, 50000)
            tryVerify(() => root.rig.receiverBlocks() === 3)
            tryCompare(progress.model, "countValids", 2)
            // A click right after a test that closed a popup can be taken by
            // that popup's leaving overlay: the button is pressed in code.
            button(progress, "Cancel").clicked()
            tryVerify(() => !progress.visible)
            tryVerify(() => root.rig.receiverSawCan())
            wait(200)
            compare(root.mainModel.messages, [])
            compare(root.mainModel.calls.indexOf("closeCurrentPort"), -1)
        }

        function test_uploadRefusedFile() {
            showPage(Enums.LastActivePage.Tools)
            const view = pageSet(false)
            verify(root.rig.openSerialToReceiver(true, 0))
            root.mainModel.connectDevice()
            const panel = firmwarePanel(view)
            const upload = Find.item(panel, o => o.text === "Upload" && ("model" in o))
            upload.model.start("file:///nonexistent/image.bin")
            compare(root.mainModel.lastError, "Can not read the firmware file image.bin")
            const progress = object(view, o => o instanceof Popup && ("widthBtn" in o))
            verify(!progress.visible)
        }

        // Panel widths on a page of 902 px (900 inside), panel heights with
        // 42 px cells, the reboot section with its 60 px button.
        function test_geometry() {
            const params = root.rig.model.params
            for (const group of [params.blt, params.wlan, params.route, params.led])
                group.expanded = true
            root.width = 902
            root.height = 2600 // every section in sight: the list makes only those
            showPage(Enums.LastActivePage.ReceiverParams)
            const view = pageSet(false)
            const blocks = Find.all(view, o => ("dynamicHeight" in o) && ("name" in o) && o.visible)
            compare(blocks.map(b => b.name), ["Information", "Parameters", "Changes"])
            compare(blocks.map(b => b.width), [300, 300, 292])
            compare(blocks.map(b => b.x), [0, 304, 608])
            compare(blocks.map(b => b.y), [1, 1, 1])
            const panel = group => Find.item(view, o => o.model === group && ("stack" in o) && ("expanded" in o))
            tryVerify(() => panel(params.led) !== null, 1000, "every section made")
            compare([params.uhf, params.blt, params.wlan, params.route, params.led].map(g => panel(g).height),
                    [514, 178, 640, 84, 42])
            showPage(Enums.LastActivePage.Tools)
            const tools = Find.all(view, o => ("dynamicHeight" in o) && ("name" in o) && o.visible)
            compare(tools.map(b => b.name), ["Firmware", "Additional"])
            compare(tools.map(b => b.width), [300, 300])
            compare(tools.map(b => b.x), [0, 304])
            const reset = Find.item(view, o => o.model === root.rig.model.tools.reset && ("expanded" in o))
            compare(reset.height, 76)
            root.width = 1001
            root.height = 700
        }

        function texts(view) {
            return Find.all(view, o => typeof o.text === "string" && o.visible).map(o => o.text)
        }

        function test_russian() {
            Translations.load("ru")
            showPage(Enums.LastActivePage.ReceiverParams)
            const view = pageSet(false)
            connectModem()
            const params = texts(view)
            for (const text of ["Обновить", "UHF", "Wlan"])
                verify(params.indexOf(text) >= 0, text)
            for (const name of ["Информация", "Параметры", "Изменения"])
                verify(Find.item(view, o => o.name === name && o.visible) !== null, name)
            compare(root.rig.model.params.uhf.pwr.name, "Мощность ")
            compare(root.rig.model.params.adc.pwr.name, "Питание")
            root.rig.model.params.uhf.pwr.index = 1
            verify(texts(view).indexOf("Параметр") >= 0)
            showPage(Enums.LastActivePage.Tools)
            const tools = texts(view)
            for (const text of ["Перезагрузить", "Загрузка",
                                "Внимание: загрузка прошивки возможна только при подключении через последовательный порт"])
                verify(tools.indexOf(text) >= 0, text)
            for (const name of ["Прошивка", "Дополнительно"])
                verify(Find.item(view, o => o.name === name && o.visible) !== null, name)
            verify(tools.some(t => t.startsWith("В случае возникновения каких-либо ошибок")))
            const uhfRx = Find.item(view, o => o.param === root.rig.model.params.uhf.rx && ("valueValidator" in o))
            uhfRx.checkValid("500")
            compare(root.mainModel.lastError, "Частота должна быть не больше 470 MHz")
            button(view, "Перезагрузить").clicked()
            const dialog = object(view, o => o instanceof Popup && o.visible)
            verify(texts(dialog.contentItem).indexOf("Вы действительно хотите перезагрузить модем?") >= 0)
            mouseClick(button(dialog, "Нет"))
            tryVerify(() => !dialog.visible)
        }

        // The changes header draws its three titles at one size, each whole
        // in its column, from a wide panel down to the panel of the least
        // window, in Russian.
        function test_changesHeader_data() {
            return [{ tag: "wide", width: 500 }, { tag: "half", width: 300 }, { tag: "least window", width: 230 }]
        }

        function test_changesHeader(data) {
            Translations.load("ru")
            showPage(Enums.LastActivePage.ReceiverParams)
            const view = pageSet(false)
            connectModem()
            root.rig.model.params.uhf.pwr.index = 1
            const list = changesList(view)
            const changes = list.parent
            changes.width = data.width
            tryVerify(() => list.headerItem && list.headerItem.width === data.width)
            const titles = ["Параметр", "Начальный", "Новый"].map(t => Find.item(list.headerItem, o => o.text === t))
            for (const title of titles) {
                verify(title !== null)
                verify(!title.truncated, title.text)
                verify(title.contentWidth <= title.width + 0.5, title.text + ": " + title.contentWidth + " px in " + title.width)
                compare(title.fontInfo.pixelSize, titles[0].fontInfo.pixelSize, title.text + " drawn at the header's one size")
                verify(title.fontInfo.pointSize >= 9, title.text)
                verify(title.x + title.width <= data.width, title.text + " inside the row")
            }
            Translations.unload()
        }

        // The window made smaller from the default, as a user drags it: the
        // changes list keeps the values whole ("438.1250", not "438.1…"),
        // smaller where the column is narrow, and Save its caption, in both
        // languages.
        function test_shrunkChanges_data() {
            return [{ tag: "least window", language: "en" }, { tag: "least window, Russian", language: "ru" }]
        }

        function test_shrunkChanges(data) {
            if (data.language === "ru")
                Translations.load("ru")
            const size = [root.width, root.height]
            root.width = 1024
            root.height = 768
            showPage(Enums.LastActivePage.ReceiverParams)
            const view = pageSet(false)
            connectModem()
            root.rig.model.params.uhf.rx.value = "438.1250"
            root.rig.model.params.uhf.pwr.index = 1
            const list = changesList(view)
            tryCompare(list, "count", 2)
            const changes = list.parent
            for (const [width, height] of [[1024, 768], [640, 480]]) {
                root.width = width
                root.height = height
                const at = width + " x " + height + ": "
                verify(Settle.steady(test, list.itemAtIndex(1)), at + "laid out")
                Shrink.shot(test, view, "modem changes " + data.tag + " " + width)
                const save = button(changes, data.language === "ru" ? "Сохранить" : "Save")
                verify(save.width >= save.implicitWidth - 0.5,
                       at + save.text + ": " + save.implicitWidth + " px asked, " + save.width + " given")
                for (const text of ["433.125", "438.1250"]) {
                    const cell = Shrink.texts(list, text, Find)[0]
                    verify(cell !== undefined, at + text)
                    verify(!cell.truncated && cell.lineCount === 1 && cell.contentWidth <= cell.width + 0.5,
                           at + text + " whole: " + cell.contentWidth + " px in " + cell.width)
                }
            }
            root.width = size[0]
            root.height = size[1]
            Translations.unload()
        }

        // The page set makes its three pages at once, the terminal by its
        // path; the tool bar's page shows one of them.
        function test_pageSet_data() {
            return [{ tag: "desktop", portrait: false }, { tag: "portrait", portrait: true }]
        }

        function test_pageSet(data) {
            verify(terminalPeer.start())
            root.settingsModel = terminalPeer.settingsModel
            root.mainModel = terminalPeer.mainModel
            root.communicationModel = terminalPeer.communicationModel
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            const path = "qrc:/main/Qml/" + (data.portrait ? "Android/" : "") + "RazeroModem.qml"
            const component = Qt.createComponent(path)
            compare(component.status, Component.Ready, component.errorString())
            const view = createTemporaryObject(component, root.contentItem)
            const pages = Array.from(view.children).map(c => c.item !== undefined ? c.item : c)
            compare(pages.map(p => p ? p.page : null), [Enums.LastActivePage.ReceiverParams,
                                                         Enums.LastActivePage.Terminal, Enums.LastActivePage.Tools])
            compare(pages.map(p => p.visible), [true, false, false])
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            compare(pages.map(p => p.visible), [false, true, false])
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            compare(pages.map(p => p.visible), [false, false, true])
        }

        function test_portrait() {
            root.settingsModel.pages.receiverParams = 2
            showPage(Enums.LastActivePage.Tools)
            const view = pageSet(true)
            verify(firmwarePanel(view) === null, "no firmware tab in portrait")
            const toolsTabs = Find.all(view, o => o.title === "Additional" && ("component" in o))
            compare(toolsTabs.length, 1)
            const swipe = Find.item(view, o => ("setCurrentIndex" in o) && o.count === 3)
            compare(swipe.currentIndex, 2)
            swipe.setCurrentIndex(1)
            compare(root.settingsModel.pages.receiverParams, 1)
        }

        // The size row in whole numbers, as the block counts are, for an
        // image over a megabyte too; a fraction of a byte is rounded.
        function test_progressRows_data() {
            return [{ tag: "over a megabyte", curSize: 79872, fileSize: 1048576 + 1024,
                      rows: ["79872 / 1049600", "78 / 1 / 1025"] },
                    { tag: "a fraction", curSize: 1536.4, fileSize: 65536, rows: ["1536 / 65536", "78 / 1 / 1025"] },
                    { tag: "ten megabytes", curSize: 10485760, fileSize: 10485760,
                      rows: ["10485760 / 10485760", "78 / 1 / 1025"] }]
        }

        function test_progressRows(data) {
            const component = Qt.createComponent("qrc:/main/Qml/RazeroModem/Tools/FwLoader/Progress.qml")
            compare(component.status, Component.Ready, component.errorString())
            const model = { curSize: data.curSize, fileSize: data.fileSize, countValids: 78, countRepeats: 1,
                            countBlocks: 1025 }
            const popup = createTemporaryObject(component, root.contentItem, { "model": model })
            compare(progressRows(popup), data.rows)
        }

        // On a phone, as the window tells, the modem's popups take the
        // screen's width.
        function test_popupWidth_data() {
            const errors = { file: "Changes/Errors.qml", model: [] }
            const upload = { file: "Tools/FwLoader/Progress.qml",
                             model: { curSize: 0, fileSize: 0, countValids: 0, countRepeats: 0, countBlocks: 0 } }
            return [Object.assign({ tag: "errors, desktop", android: false, width: 600 }, errors),
                    Object.assign({ tag: "errors, phone", android: true }, errors),
                    Object.assign({ tag: "upload, desktop", android: false, width: 400 }, upload),
                    Object.assign({ tag: "upload, phone", android: true }, upload)]
        }

        function test_popupWidth(data) {
            root.android = data.android
            const component = Qt.createComponent("qrc:/main/Qml/RazeroModem/" + data.file)
            compare(component.status, Component.Ready, component.errorString())
            const popup = createTemporaryObject(component, root.contentItem, { "model": data.model })
            verify(Screen.desktopAvailableWidth !== data.width)
            compare(popup.width, data.android ? Screen.desktopAvailableWidth : data.width)
        }

        // A stored tab outside the three opens the first one.
        function test_portraitStoredTab_data() {
            return [{ tag: "the last", stored: 2, shown: 2 },
                    { tag: "one past the last", stored: 3, shown: 0 },
                    { tag: "negative", stored: -1, shown: 0 }]
        }

        function test_portraitStoredTab(data) {
            root.settingsModel.pages.receiverParams = data.stored
            showPage(Enums.LastActivePage.Tools)
            const view = pageSet(true)
            const swipe = Find.item(view, o => ("setCurrentIndex" in o) && o.count === 3)
            compare(swipe.currentIndex, data.shown)
        }
    }
}
