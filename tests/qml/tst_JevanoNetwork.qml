import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import Kit
import "content/Find.js" as Find
import "jevano/Fixture.js" as F
import "qrc:/main/Qml/Jevano/ReceiverParams" as ReceiverParams

// The network rows of the Jevano communication panel over a strict
// stand-in of the connectivity model: the MTU range check and its status
// line, the DHCP client rule, the access-point rows and the length limits.
Harness {
    id: root

    height: 2400

    readonly property int pageParams: Enums.LastActivePage.ReceiverParams
    readonly property string tooBig: "MTU must be no greater than 16384"
    readonly property string tooSmall: "MTU must be no less than 128"
    property var standIn: null

    Component {
        id: panelComponent
        ReceiverParams.Communication {}
    }

    TestCase {
        id: test
        name: "JevanoNetwork"
        when: windowShown

        function init() {
            root.reset()
            root.standIn = StandIns.build("jevanoConnectivity")
            root.modelMainToolbar.lastActivePage = root.pageParams
        }

        function cleanup() {
            compare(root.standIn.violations, [])
        }

        function makePanel(open) {
            for (const name of open)
                root.standIn.set(name + ".expanded", true)
            const panel = createTemporaryObject(panelComponent, root.contentItem,
                                                { page: root.pageParams, model: root.standIn.root })
            verify(panel !== null)
            panel.width = 600
            panel.height = 2400
            for (const name of open) {
                tryVerify(() => section(panel, name) !== null, 1000, name)
                const view = section(panel, name)
                tryVerify(() => view.parent.parent.height === 42 + view.height, 1000, name)
            }
            // The list lays its rows out again once they have grown.
            waitForItemPolished(panel.currentItem)
            return panel
        }

        function section(panel, name) {
            const model = root.standIn.at(name)
            return Find.item(panel, o => ("expanded" in o) && ("page" in o) && o.model === model)
        }

        function row(panel, path) {
            return F.editRow(section(panel, path.split(".")[0]), root.standIn.at(path), Find)
        }

        function mtuField(panel) {
            root.standIn.set("lan.ip.maxTransUnit.value", "1400")
            const field = F.field(row(panel, "lan.ip.maxTransUnit"), Find)
            mouseClick(field)
            verify(field.activeFocus)
            field.selectAll()
            return field
        }

        function type(text) {
            for (const c of text)
                keyClick(c)
        }

        function writes() {
            return root.standIn.calls.filter(c => c.indexOf("=") > 0 && !c.endsWith("expanded=true"))
        }

        function test_mtu_data() {
            return [
                { tag: "1", text: "1", error: root.tooSmall, written: false },
                { tag: "128", text: "128", error: "", written: true },
                { tag: "1500", text: "1500", error: "", written: true },
                { tag: "16384", text: "16384", error: "", written: true },
                { tag: "20000", text: "20000", error: root.tooBig, written: false }
            ]
        }

        // The message shows from the edit that takes the text out of range;
        // Enter commits only a text in range and then clears the line.
        function test_mtu(data) {
            const panel = makePanel(["lan"])
            const field = mtuField(panel)
            type(data.text.slice(0, -1))
            const before = root.mainModel.errors.length
            type(data.text.slice(-1))
            compare(field.text, data.text)
            compare(root.mainModel.errors.slice(before), data.error === "" ? [] : [data.error])
            keyClick(Qt.Key_Return)
            compare(field.text, data.text)
            if (data.written) {
                compare(writes(), ["lan.ip.maxTransUnit.value=" + data.text])
                compare(root.mainModel.lastError, "")
            } else {
                compare(writes(), [])
                compare(root.standIn.root.lan.ip.maxTransUnit.value, "1400")
                compare(root.mainModel.lastError, data.error)
            }
        }

        function test_mtuBackInRange() {
            const panel = makePanel(["lan"])
            const field = mtuField(panel)
            type("1")
            compare(root.mainModel.errors, [root.tooSmall])
            type("500")
            compare(root.mainModel.errors, [root.tooSmall, root.tooSmall], "15 is under 128 as well")
            compare(root.mainModel.lastError, root.tooSmall, "a text back in range leaves the message")
            keyClick(Qt.Key_Return)
            compare(writes(), ["lan.ip.maxTransUnit.value=1500"])
            compare(root.mainModel.errors, [root.tooSmall, root.tooSmall, ""])

            field.selectAll()
            keyClick(Qt.Key_Delete)
            compare(root.mainModel.lastError, root.tooSmall, "an empty text is no MTU")
            type("-")
            compare(field.text, "", "no minus sign")

            // Other rows leave the line alone.
            const gate = F.field(row(panel, "lan.ip.defaultGateway"), Find)
            mouseClick(gate)
            type("10.0.0.1")
            keyClick(Qt.Key_Return)
            compare(root.mainModel.lastError, root.tooSmall)
        }

        // A field hidden while it has the focus commits only what its
        // validator accepts: 20000 goes back to the model's value.
        function test_mtuHiddenWhileFocused_data() {
            return [
                { tag: "20000", text: "20000", written: [], shown: "1400", error: root.tooBig },
                { tag: "1500", text: "1500", written: ["lan.ip.maxTransUnit.value=1500"], shown: "1500", error: "" }
            ]
        }

        function test_mtuHiddenWhileFocused(data) {
            const panel = makePanel(["lan"])
            const field = mtuField(panel)
            type(data.text)
            panel.visible = false
            compare(writes(), data.written)
            compare(field.text, data.shown)
            compare(root.mainModel.lastError, data.error)
        }

        function test_dhcpClient_data() {
            return [{ tag: "lan", on: "lan", off: "wlan" }, { tag: "wlan", on: "wlan", off: "lan" }]
        }

        // The address rows follow the DHCP client as its own section's
        // model reports it; the switches stay usable.
        function test_dhcpClient(data) {
            const panel = makePanel(["lan", "wlan"])
            const names = ["ipAddress", "defaultGateway", "networkMask", "maxTransUnit", "macAddress"]
            root.standIn.set(data.on + ".ip.dhcpClient.value", true)
            for (const name of names) {
                verify(!row(panel, data.on + ".ip." + name).enabled, data.on + " " + name)
                verify(row(panel, data.off + ".ip." + name).enabled, data.off + " " + name)
            }
            const switches = Find.all(section(panel, data.on), o => F.kind(o) === "switch")
            verify(switches.length > 0)
            verify(switches.every(s => s.enabled))
            root.standIn.set(data.on + ".ip.dhcpClient.value", false)
            verify(names.every(name => row(panel, data.on + ".ip." + name).enabled))
        }

        // One of the passphrase row and the four keys stands under the mode
        // row; the group ends 10 below it.
        function test_accessPoint() {
            const panel = makePanel(["wlan"])
            const view = section(panel, "wlan")
            const mode = Find.item(view, o => F.kind(o) === "choice")
            const pass = row(panel, "wlan.accessPoint.passphrase")
            const key1 = row(panel, "wlan.accessPoint.keys.key1")
            const key4 = row(panel, "wlan.accessPoint.keys.key4")
            const group = mode.parent
            verify(!pass.visible)
            verify(key1.visible)
            compare(key1.mapToItem(group, 0, 0).y, mode.y + mode.height)
            compare(group.height, key4.mapToItem(group, 0, 0).y + key4.height + 10)
            // The section ends at the group's end, the blank below the keys
            // included, although its first group starts 12 below its top.
            compare(view.height, group.y + group.height)

            root.standIn.set("wlan.accessPoint.modePassphrase", true)
            verify(pass.visible)
            verify(!key1.visible)
            compare(pass.y, mode.y + mode.height)
            compare(group.height, pass.y + pass.height + 10)
        }

        function test_lengthLimits_data() {
            return [
                ["lan.dynDns.alias", 32], ["lan.dynDns.user", 32], ["lan.dynDns.password", 32],
                ["wlan.accessPoint.ssid", 32], ["wlan.accessPoint.passphrase", 63], ["wlan.accessPoint.keys.key3", 32],
                ["lan.ip.ipAddress", 32767], ["lan.dns.defaultDnsServer", 32767], ["wlan.accessPoint.id", 32767],
                ["client.rcv.hostName", 64], ["client.rcv.ipAddress", 32], ["client.rcv.port", 32767],
                ["client.rcv.login", 32], ["client.ntrip.client.casterHostName", 64],
                ["client.ntrip.client.mountPoint", 32767], ["client.ntrip.server.hostName", 64],
                ["client.ntrip.server.userName", 32], ["client.sisnet.password", 32], ["client.tcp.timeout", 32767],
                ["client.ntrip.client.nmeaGgaPeriod", 32767], ["bluetooth.name", 32], ["server.tcp.password", 32767]
            ].map(r => ({ tag: r[0], path: r[0], max: r[1] }))
        }

        function test_lengthLimits(data) {
            const name = data.path.split(".")[0]
            const panel = makePanel([name])
            const field = F.field(row(panel, data.path), Find)
            compare(field.maximumLength, data.max)
        }

        function test_russian() {
            Translations.load("ru")
            const panel = makePanel(["lan", "wlan"])
            verify(Find.item(panel, o => o.text === "Точка доступа" && o.visible) !== null)
            const field = mtuField(panel)
            type("20000")
            compare(root.mainModel.lastError, "MTU не должен превышать значение 16384")
            field.selectAll()
            type("1")
            compare(root.mainModel.lastError, "MTU не должен быть меньше значения 128")
        }
    }
}
