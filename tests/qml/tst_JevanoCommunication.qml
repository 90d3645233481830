import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import Kit
import "content/Find.js" as Find
import "jevano/Fixture.js" as F
import "qrc:/main/Qml/Jevano/ReceiverParams" as ReceiverParams

// The Jevano communication panel over a strict stand-in of the
// connectivity model: the paging of the panel and of its sections, the
// member every row binds, the choice pages on the panel's stack, the
// secret rows and the Russian texts.
Harness {
    id: root

    height: 4200

    readonly property int pageParams: Enums.LastActivePage.ReceiverParams
    readonly property var sections: ["serialPort", "usb", "bluetooth", "tcp", "lan", "wlan", "server", "client"]
    readonly property var titles: ["Serial Port", "USB", "Bluetooth", "TCP", "LAN", "WLAN", "Server", "Client"]
    property var standIn: null

    Component {
        id: panelComponent
        ReceiverParams.Communication {}
    }

    TestCase {
        id: test
        name: "JevanoCommunication"
        when: windowShown

        function init() {
            root.reset()
            root.standIn = StandIns.build("jevanoConnectivity")
            Log.clear()
        }

        function cleanup() {
            compare(root.standIn.violations, [])
        }

        // The panel on the receiver-parameters page (current unless
        // `current` is false), with the sections of `open` open.
        function makePanel(open, current, height) {
            for (const name of open || [])
                root.standIn.set(name + ".expanded", true)
            root.modelMainToolbar.lastActivePage = current === false ? Enums.LastActivePage.Tools : root.pageParams
            const panel = createTemporaryObject(panelComponent, root.contentItem,
                                                { page: root.pageParams, model: root.standIn.root })
            verify(panel !== null)
            panel.width = 600
            panel.height = height || 4000
            // The open rows grow to their sections' heights with a short
            // animation.
            tryVerify(() => root.sections.every(name => section(panel, name) !== null), 1000, "sections loaded")
            for (const name of open || []) {
                const view = section(panel, name)
                tryVerify(() => view.parent.parent.height === 42 + view.height, 1000, name)
            }
            // The list lays its rows out again once they have grown; a click
            // before that can land on a row that then moves away.
            waitForItemPolished(panel.currentItem)
            return panel
        }

        function section(panel, name) {
            const model = root.standIn.at(name)
            return Find.item(panel, o => ("expanded" in o) && ("page" in o) && o.model === model)
        }

        function titleBar(panel, title) {
            return Find.item(panel, o => o.name === title && ("expanded" in o) && !("page" in o))
        }

        // Paging calls only ("update", "serialPort.idle"), in order.
        function paging() {
            return root.standIn.calls.filter(c => c.endsWith("update") || c.endsWith("idle"))
        }

        function sorted(list) {
            return list.slice().sort()
        }

        function test_sectionsLoad() {
            const panel = makePanel()
            for (let i = 0; i < root.sections.length; ++i) {
                const view = section(panel, root.sections[i])
                verify(view !== null, root.sections[i])
                compare(view.page, root.pageParams)
                verify(titleBar(panel, root.titles[i]) !== null, root.titles[i])
                compare("stack" in view, root.sections[i] !== "lan", root.sections[i])
                if ("stack" in view)
                    verify(view.stack === panel)
            }
            compare(root.standIn.calls, [])
        }

        function test_disconnectedPagingCallsNothing() {
            const panel = makePanel(["usb"])
            mouseClick(titleBar(panel, "Serial Port"))
            mouseClick(titleBar(panel, "USB"))
            mouseClick(titleBar(panel, "Serial Port"))
            compare(root.standIn.calls, ["serialPort.expanded=true", "usb.expanded=false", "serialPort.expanded=false"])
            compare(root.standIn.root.usb.expanded, false)
        }

        function test_paging_data() {
            return [
                { tag: "created while connected on the page", connected: true, current: true,
                  act: () => {}, calls: ["update", "usb.update", "tcp.update"] },
                { tag: "created while connected on another page", connected: true, current: false,
                  act: () => {}, calls: [] },
                { tag: "connecting on the page", connected: false, current: true,
                  act: () => root.mainModel.connectDevice(), calls: ["update", "usb.update", "tcp.update"] },
                { tag: "connecting on another page", connected: false, current: false,
                  act: () => root.mainModel.connectDevice(), calls: [] },
                { tag: "leaving the page", connected: true, current: true,
                  act: () => { root.standIn.clearCalls(); root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Tools },
                  calls: ["idle", "usb.idle", "tcp.idle"] },
                { tag: "returning to the page", connected: true, current: false,
                  act: () => root.modelMainToolbar.lastActivePage = root.pageParams,
                  calls: ["update", "usb.update", "tcp.update"] },
                { tag: "leaving another page for a third", connected: true, current: false,
                  act: () => root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Files, calls: [] },
                { tag: "disconnecting idles every section", connected: true, current: true,
                  act: () => { root.standIn.clearCalls(); root.mainModel.disconnectDevice() },
                  calls: ["idle", "serialPort.idle", "usb.idle", "bluetooth.idle", "tcp.idle", "lan.idle",
                          "wlan.idle", "server.idle", "client.idle"] },
                { tag: "disconnecting on another page", connected: true, current: false,
                  act: () => root.mainModel.disconnectDevice(),
                  calls: ["idle", "serialPort.idle", "usb.idle", "bluetooth.idle", "tcp.idle", "lan.idle",
                          "wlan.idle", "server.idle", "client.idle"] },
                { tag: "page changes while disconnected", connected: false, current: true,
                  act: () => { root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Tools
                               root.modelMainToolbar.lastActivePage = root.pageParams }, calls: [] }
            ]
        }

        function test_paging(data) {
            if (data.connected)
                root.mainModel.connectDevice()
            makePanel(["usb", "tcp"], data.current)
            data.act()
            compare(sorted(paging()), sorted(data.calls))
        }

        function test_openingAndClosingWhileConnected() {
            root.mainModel.connectDevice()
            const panel = makePanel()
            compare(root.standIn.calls, ["update"])
            root.standIn.clearCalls()
            mouseClick(titleBar(panel, "Server"))
            mouseClick(titleBar(panel, "Client"))
            mouseClick(titleBar(panel, "Server"))
            compare(root.standIn.calls, ["server.expanded=true", "server.update", "client.expanded=true",
                                         "client.update", "server.expanded=false", "server.idle"])
            root.standIn.clearCalls()
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Tools
            compare(sorted(paging()), ["client.idle", "idle"])
        }

        // Every visible row binds the member its section names, in order
        // from the top; the section views read nothing past the contract.
        function test_rowsBindTheirMembers_data() {
            const dp = ["choice defaultPort.ports", "choice defaultPort.inputMode", "choice defaultPort.outMsgs"]
            const ip = ["edit ip.ipAddress", "edit ip.defaultGateway", "edit ip.networkMask",
                        "edit ip.maxTransUnit", "edit ip.macAddress", "switch ip.dhcpClient"]
            const ntrip = side => [`edit ntrip.${side}.casterHostName`, `edit ntrip.${side}.ipAddress`,
                                   `edit ntrip.${side}.port`, `edit ntrip.${side}.mountPoint`]
                .concat(side === "client" ? ["source ntrip.client.sourceTable"] : [])
                .concat([`edit ntrip.${side}.userName`, `edit ntrip.${side}.password`, `edit ntrip.${side}.hostName`,
                         `choice ntrip.${side}.version`])
                .concat(side === "client" ? ["edit ntrip.client.nmeaGgaPeriod"] : [])
            return [
                { tag: "serialPort", rows: dp.concat(["choice baudRate", "switch rtsCts", "switch rts", "text cts",
                    "choice dataBits", "choice stopBits", "choice parity", "text defaultPort.outputMode",
                    "edit defaultPort.echoPort"]) },
                { tag: "usb", rows: dp.concat(["text defaultPort.outputMode", "edit defaultPort.echoPort"]) },
                { tag: "bluetooth", rows: ["switch mode", "switch nameAutoGenerated", "edit name", "edit pin"]
                    .concat(dp).concat(["edit remoteAddress", "text currentAddress", "text currentRSSI",
                                        "text defaultPort.outputMode", "edit defaultPort.echoPort"]) },
                { tag: "tcp", rows: ["choice general.defaultPort.ports", "choice general.defaultPort.inputMode",
                    "choice general.defaultPort.outMsgs", "text general.defaultPort.outputMode",
                    "edit general.defaultPort.echoPort", "choice client.ports", "choice client.inputMode",
                    "choice client.outMsgs", "choice output.ports", "choice output.outMsgs"] },
                { tag: "lan", rows: ["text ip.currentIp"].concat(ip).concat(["switch dynDns.mode",
                    "text dynDns.state", "edit dynDns.alias", "edit dynDns.user", "edit dynDns.password",
                    "edit dns.defaultDnsServer", "text dns.currentDnsServer"]) },
                { tag: "wlan", rows: ["switch status.mode", "text status.connectionState", "text status.error",
                    "text accessPoint.currentSsid", "text accessPoint.rssi", "text ip.currentIp"].concat(ip)
                    .concat(["switch ip.dhcpServer", "edit accessPoint.id", "edit accessPoint.ssid",
                             "choice accessPoint.mode", "edit accessPoint.keys.key1", "edit accessPoint.keys.key2",
                             "edit accessPoint.keys.key3", "edit accessPoint.keys.key4"]) },
                { tag: "wlan with a passphrase", section: "wlan", passphrase: true,
                  rows: ["switch status.mode", "text status.connectionState", "text status.error",
                    "text accessPoint.currentSsid", "text accessPoint.rssi", "text ip.currentIp"].concat(ip)
                    .concat(["switch ip.dhcpServer", "edit accessPoint.id", "edit accessPoint.ssid",
                             "choice accessPoint.mode", "edit accessPoint.passphrase"]) },
                { tag: "server", rows: ["edit tcp.port", "edit tcp.connectionTimeout", "switch tcp.tlsMode",
                    "edit tcp.outputPort", "edit tcp.outputConnectionTimeout", "edit tcp.password", "edit ftp.port",
                    "edit ftp.connectionTimeout", "edit ntp.port", "text ntp.requests", "text ntp.replies",
                    "text ntp.error", "switch ptp.mode", "edit ptp.maximumTimeRms", "switch ptp.checkTimeSync",
                    "switch ptp.oneStep", "choice ptp.version", "text ptp.portState", "text ptp.clockSyncState",
                    "text ptp.currentVersion"] },
                { tag: "client", rows: ["switch suspend", "choice port", "choice tcp.mode.param", "edit tcp.timeout",
                    "text tcp.connectionState", "text tcp.error", "edit rcv.hostName", "edit rcv.ipAddress",
                    "edit rcv.port", "switch rcv.establishRawConnection", "edit rcv.login", "edit rcv.password"]
                    .concat(ntrip("client")).concat(ntrip("server")).concat(["edit sisnet.hostName",
                    "edit sisnet.ipAddress", "edit sisnet.port", "edit sisnet.userName", "edit sisnet.password"]) }
            ]
        }

        function test_rowsBindTheirMembers(data) {
            const name = data.section || data.tag
            if (data.passphrase)
                root.standIn.set("wlan.accessPoint.modePassphrase", true)
            const panel = makePanel([name])
            const view = section(panel, name)
            const paths = data.rows.map(r => name + "." + r.split(" ")[1])
            compare(F.bindings(view, root.standIn, paths, Find), data.rows.map(r => r.split(" ")[0] + " " + name + "."
                                                                               + r.split(" ")[1]))
        }

        // A choice row of any section but LAN covers the panel with its
        // choice page; a choice writes the index of that row's member only
        // and shows the sections again as they were.
        function test_choicePages_data() {
            return [
                { tag: "serial baud rate", path: "serialPort.baudRate" },
                { tag: "usb ports", path: "usb.defaultPort.ports" },
                { tag: "bluetooth input mode", path: "bluetooth.defaultPort.inputMode" },
                { tag: "tcp client ports", path: "tcp.client.ports" },
                { tag: "tcp output ports", path: "tcp.output.ports" },
                { tag: "wlan access point mode", path: "wlan.accessPoint.mode" },
                { tag: "ptp version", path: "server.ptp.version" },
                { tag: "client port", path: "client.port" },
                { tag: "ntrip server version", path: "client.ntrip.server.version" }
            ]
        }

        function test_choicePages(data) {
            const name = data.path.split(".")[0]
            root.standIn.set(data.path + ".values", ["A", "B", "C"])
            root.standIn.set(data.path + ".name", "Choice")
            const panel = makePanel([name])
            const view = section(panel, name)
            const row = Find.item(view, o => F.kind(o) === "choice" && o.model === root.standIn.at(data.path))
            verify(row !== null)
            const list = panel.currentItem
            mouseClick(Find.item(row, o => ("props" in o)))
            compare(panel.depth, 2)
            tryVerify(() => !panel.busy)
            const page = panel.currentItem
            verify(page.model === root.standIn.at(data.path))
            const entry = Find.item(page, o => o.text === "C" && o.visible)
            verify(entry !== null)
            mouseClick(entry)
            tryVerify(() => panel.depth === 1 && !panel.busy)
            verify(panel.currentItem === list)
            compare(root.standIn.calls.filter(c => c.indexOf("=") > 0 && !c.endsWith("expanded=true")),
                    [data.path + ".index=2"])
            verify(section(panel, name).expanded)
        }

        // The reconnect image stands beside the mode row while the mode is
        // on and calls reconnect(); a text being edited is committed first.
        function test_reconnect() {
            const panel = makePanel(["client"])
            const view = section(panel, "client")
            const mode = Find.item(view, o => F.kind(o) === "choice" && o.model === root.standIn.at("client.tcp.mode.param"))
            const image = Find.item(view, o => ("source" in o) && String(o.source).indexOf("update.svg") >= 0)
            verify(image.visible)
            compare(mode.width, view.width - image.width)
            fuzzyCompare(image.width, mode.height * 0.65, 0.01)
            root.standIn.set("client.tcp.mode.off", true)
            verify(!image.visible)
            compare(mode.width, view.width)
            root.standIn.set("client.tcp.mode.off", false)

            const timeout = F.field(F.editRow(view, root.standIn.at("client.tcp.timeout"), Find), Find)
            mouseClick(timeout)
            verify(timeout.activeFocus)
            keyClick(Qt.Key_3)
            keyClick(Qt.Key_0)
            compare(timeout.text, "30")
            mouseClick(image)
            compare(root.standIn.calls.filter(c => !c.endsWith("expanded=true")),
                    ["client.tcp.timeout.value=30", "client.tcp.mode.reconnect"])
        }

        function test_bluetoothName() {
            root.standIn.set("bluetooth.nameAutoGenerated.value", true)
            const panel = makePanel(["bluetooth"])
            const view = section(panel, "bluetooth")
            const name = F.editRow(view, root.standIn.at("bluetooth.name"), Find)
            verify(!name.enabled)
            root.standIn.set("bluetooth.nameAutoGenerated.value", false)
            verify(name.enabled)
            compare(name.valueMaxLength, 32)
            const pin = F.field(F.editRow(view, root.standIn.at("bluetooth.pin"), Find), Find)
            verify(pin.inputMask.startsWith("9999;"), pin.inputMask)
            const remote = F.field(F.editRow(view, root.standIn.at("bluetooth.remoteAddress"), Find), Find)
            verify(remote.inputMask.startsWith("NNNNNNNNNNNN;"), remote.inputMask)
        }

        // Each secret row echoes as a password with the eye; no other edit
        // row does. Secret values never reach the log or the status line.
        function test_secrets() {
            const secret = path => path === "bluetooth.pin" ? "8642" : "Sec-" + path
            for (const path of F.secrets)
                root.standIn.set(path + ".value", secret(path))
            const panel = makePanel(root.sections, true, 9000)
            let found = 0
            for (const name of root.sections) {
                const view = section(panel, name)
                const edits = Find.all(view, o => F.kind(o) === "edit")
                for (const row of edits) {
                    const path = F.secrets.find(p => root.standIn.at(p) === row.param)
                    const field = F.field(row, Find)
                    compare(row.passwordMode, path !== undefined, path || row.param.name)
                    compare(field.echoMode === TextInput.Password, path !== undefined)
                    compare(field.passwordEye, path !== undefined)
                    if (path !== undefined) {
                        ++found
                        compare(field.text, secret(path))
                    }
                }
            }
            // The passphrase row is hidden while the keys show.
            compare(found, F.secrets.length)

            const pinRow = F.editRow(section(panel, "bluetooth"), root.standIn.at("bluetooth.pin"), Find)
            const pin = F.field(pinRow, Find)
            mouseClick(pin)
            pin.selectAll()
            keyClick(Qt.Key_4)
            keyClick(Qt.Key_7)
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_Return)
            compare(root.standIn.root.bluetooth.pin.value, "4711")
            const all = Log.messages.join("\n") + "\n" + root.mainModel.errors.join("\n")
                        + "\n" + root.mainModel.messages.join("\n")
            verify(all.indexOf("4711") < 0)
            verify(all.indexOf("Sec-") < 0)
            verify(all.indexOf("8642") < 0)
        }

        function rowOf(view, path) {
            const object = root.standIn.at(path)
            return Find.item(view, o => F.kind(o) !== "" && F.bound(o) === object)
        }

        function rowTop(view, path) {
            return rowOf(view, path).mapToItem(view, 0, 0).y
        }

        function rowBottom(view, path) {
            return rowTop(view, path) + rowOf(view, path).height
        }

        // Sizes the sections take from their rows and gaps.
        function test_layout() {
            const panel = makePanel(root.sections, true, 9000)
            const server = section(panel, "server")
            fuzzyCompare(server.height, 1081.6, 0.01)
            compare(rowTop(server, "server.tcp.tlsMode"), rowBottom(server, "server.tcp.connectionTimeout") + 2)
            compare(rowTop(server, "server.ptp.checkTimeSync"), rowBottom(server, "server.ptp.maximumTimeRms") + 2)
            compare(rowTop(server, "server.ptp.mode"), rowTop(server, "server.ntp.error") + 42 + 12 + 50.4)
            fuzzyCompare(rowOf(server, "server.ptp.version").widthValue, server.width * 0.2, 0.01)

            const serial = section(panel, "serialPort")
            compare(rowOf(serial, "serialPort.baudRate").widthValue, serial.width * 0.5)
            compare(rowOf(serial, "serialPort.parity").widthValue, serial.width * 0.4)
            compare(rowTop(serial, "serialPort.defaultPort.ports"), 12)
            // The blank below the echo port is kept whole.
            compare(serial.height, rowBottom(serial, "serialPort.defaultPort.echoPort") + 10)

            const tcp = section(panel, "tcp")
            compare(tcp.height, rowBottom(tcp, "tcp.output.outMsgs") + 8)

            const client = section(panel, "client")
            compare(rowTop(client, "client.suspend"), 2)
            compare(rowTop(client, "client.rcv.establishRawConnection"), rowBottom(client, "client.rcv.port") + 2)
            compare(rowTop(client, "client.ntrip.client.nmeaGgaPeriod"), rowBottom(client, "client.ntrip.client.version") + 6)
            compare(rowTop(client, "client.ntrip.client.userName"), rowBottom(client, "client.ntrip.client.mountPoint") + 42)
            compare(rowTop(client, "client.ntrip.server.userName"), rowBottom(client, "client.ntrip.server.mountPoint"))
            // The server block ends 6 below its version row, then 12 to SISNeT.
            fuzzyCompare(rowTop(client, "client.sisnet.hostName"), rowBottom(client, "client.ntrip.server.version") + 6 + 12 + 50.4, 0.01)
            fuzzyCompare(client.height, rowBottom(client, "client.sisnet.password") + 10 - 2, 0.01)

            const bluetooth = section(panel, "bluetooth")
            compare(rowTop(bluetooth, "bluetooth.mode"), 2)
            compare(rowOf(bluetooth, "bluetooth.pin").widthValue, bluetooth.width * 0.2)
        }

        // The connectivity contract keeps the view's mount-point rule as a
        // duty of every model behind it.
        function test_mountPointDuty() {
            const duty = root.standIn.duties.find(d => d.startsWith("client.ntrip.client.mountPoint.value"))
            verify(duty !== undefined)
            for (const word of ["source table", "CR", "LF", "control character", "\",\"", "\"$\"", "status-line"])
                verify(duty.indexOf(word) >= 0, word)
        }

        function test_russian() {
            Translations.load("ru")
            const panel = makePanel(["tcp", "lan", "wlan", "client"])
            for (const title of ["Последовательный порт", "USB", "Bluetooth", "TCP", "Проводная сеть",
                                 "Беспроводная сеть", "Сервер", "Клиент"])
                verify(titleBar(panel, title) !== null, title)
            for (const text of ["Клиент", "Выходные данные", "DynDNS", "DNS", "IP", "Точка доступа", "NTRIP клиент",
                                "NTRIP сервер", "Удаленный приемник", "SISNeT", "Список точек"])
                verify(Find.item(panel, o => o.text === text && o.visible) !== null, text)
        }
    }
}
