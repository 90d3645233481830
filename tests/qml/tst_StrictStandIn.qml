import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import settings.Model
import communication.Model
import Kit

// The strict stand-ins built from the model contracts: bindings follow
// them, and a view that reads or writes past its contract fails.
Harness {
    id: root

    Component {
        id: latView
        Text { text: root.modelTerminalMode.terminal.tools.nmea.meas.position.lat.value }
    }

    Component {
        id: activeView
        Item { visible: root.modelTerminalMode.active && root.modelTerminalMode.terminal.scatterPlot.active }
    }

    Component {
        id: strayView
        Text { text: "" + root.modelTerminalMode.terminal.config.fontSize }
    }

    Component {
        id: strayWriter
        Item {
            Component.onCompleted: root.modelTerminalMode.terminal.nothing = 1
        }
    }

    Component {
        id: listener
        Item {
            property int sent: 0
            property string error: ""
            Connections {
                target: root.modelTerminalMode.terminal
                function onCmdSent() { ++sent }
            }
            Connections {
                target: root.modelTerminalMode.terminal.tools.ntripClient.corrections
                function onError(text) { error = text }
            }
        }
    }

    Component {
        id: scriptList
        ListView {
            width: 100
            height: 200
            model: root.modelTerminalMode.scripts
            delegate: Text { required property string name; text: name }
        }
    }

    Component {
        id: stackComponent
        StackView {
            width: 300
            height: 400
            initialItem: Item {}
        }
    }

    TestCase {
        name: "StrictStandIn"
        when: windowShown

        function init() { root.reset() }

        function terminalMode(optional) {
            const standIn = StandIns.build("terminalMode", optional || [])
            CommunicationModel.terminalModeModel = standIn.root
            return standIn
        }

        function test_bindingsFollow() {
            const standIn = terminalMode()
            compare(root.modelTerminalMode, standIn.root)
            verify(standIn.at("terminal") === standIn.root.terminal)
            const lat = createTemporaryObject(latView, root.contentItem)
            compare(lat.text, "")
            standIn.set("terminal.tools.nmea.meas.position.lat.value", "55.7512")
            compare(lat.text, "55.7512")
            standIn.set("terminal.tools.nmea.meas.position.lat.value", "0")
            compare(lat.text, "0")

            const active = createTemporaryObject(activeView, root.contentItem)
            verify(!active.visible)
            standIn.set("active", true)
            verify(!active.visible)
            standIn.root.terminal.scatterPlot.active = true
            verify(active.visible)
            standIn.set("active", false)
            verify(!active.visible)
            compare(standIn.violations, [])
        }

        function test_unlistedReadFails() {
            const standIn = terminalMode()
            ignoreWarning(/strict stand-in terminalMode: terminal\.nothing is not a member of its contract/)
            compare(standIn.root.terminal.nothing, undefined)
            compare(standIn.violations, ["terminal.nothing"])

            ignoreWarning(/strict stand-in terminalMode: terminal\.config\.fontSize is not a member of its contract/)
            const stray = createTemporaryObject(strayView, root.contentItem)
            compare(stray.text, "undefined")
            compare(standIn.violations, ["terminal.nothing", "terminal.config.fontSize"])

            // The trap outlives the garbage collector.
            gc()
            ignoreWarning(/strict stand-in terminalMode: terminal\.recent\.last is not a member of its contract/)
            compare(root.modelTerminalMode.terminal.recent.last, undefined)
        }

        function test_optionalMembersReadQuietly() {
            let standIn = terminalMode()
            compare(standIn.root.terminal.endLine.aliases, undefined)
            compare(typeof standIn.root.terminal.endLine.selected, "undefined")
            verify(!("aliases" in standIn.root.terminal.endLine))
            compare(standIn.violations, [])

            standIn = terminalMode(["terminal.endLine.aliases"])
            standIn.set("terminal.endLine.aliases", ["CR", "LF"])
            compare(standIn.root.terminal.endLine.aliases, ["CR", "LF"])
            compare(standIn.root.terminal.endLine.selected, undefined)
            compare(standIn.violations, [])
        }

        function test_writes() {
            const standIn = terminalMode()
            let thrown = ""
            try { standIn.root.terminal.nothing = 1 } catch (e) { thrown = e.message }
            verify(thrown.indexOf("nothing") >= 0, thrown)
            thrown = ""
            try { standIn.root.active = true } catch (e) { thrown = e.message }
            verify(thrown.indexOf("read-only") >= 0, thrown)
            compare(standIn.root.active, false)
            ignoreWarning(/Cannot assign to non-existent property "nothing"/)
            createTemporaryObject(strayWriter, root.contentItem)

            standIn.set("terminal.active", true)
            compare(standIn.calls, [])
            standIn.root.terminal.active = false
            standIn.root.terminal.endLine.index = 2
            standIn.root.terminal.endLine.customSign = "\\r"
            compare(standIn.calls, ["terminal.active=false", "terminal.endLine.index=2", "terminal.endLine.customSign=\\r"])
            compare(standIn.callCount("terminal.endLine.index"), 1)
            standIn.clearCalls()
            compare(standIn.calls, [])
        }

        function test_calls() {
            const standIn = terminalMode()
            standIn.root.terminal.update()
            standIn.root.terminal.recent.add("ls")
            compare(standIn.root.terminal.recent.selected(), "")
            standIn.returns("terminal.endLine.fullString", "ls\r\n")
            compare(standIn.root.terminal.endLine.fullString("ls", false), "ls\r\n")
            standIn.root.terminal.tools.ntripClient.corrections.stop()
            compare(standIn.calls, ["terminal.update", "terminal.recent.add(ls)", "terminal.recent.selected",
                                    "terminal.endLine.fullString(ls,false)", "terminal.tools.ntripClient.corrections.stop"])
        }

        function test_signals() {
            const standIn = terminalMode()
            const view = createTemporaryObject(listener, root.contentItem)
            verify(standIn.emitSignal("terminal.tools.ntripClient.corrections.error", ["no route"]))
            compare(view.error, "no route")
            compare(standIn.calls, [])
            standIn.root.terminal.cmdSent()
            compare(view.sent, 1)
            compare(standIn.calls, ["terminal.cmdSent"])
            ignoreWarning(/terminal\.cmdSent is no signal taking 1 argument/)
            verify(!standIn.emitSignal("terminal.cmdSent", [1]))
        }

        function test_lists() {
            const standIn = terminalMode()
            const list = createTemporaryObject(scriptList, root.contentItem)
            compare(list.count, 0)
            verify(standIn.rows("scripts", [{ name: "survey.txt" }, { name: "base.txt" }]))
            compare(list.count, 2)
            compare(standIn.root.scripts.count, 2)
            list.currentIndex = 1
            compare(list.currentItem.text, "base.txt")
            ignoreWarning(/size is no role of scripts/)
            verify(!standIn.rows("scripts", [{ name: "a", size: 3 }]))
            compare(list.count, 2)
            standIn.root.scripts.select(1)
            standIn.root.scripts.commands.count
            compare(standIn.calls, ["scripts.select(1)"])
        }

        function test_arrays() {
            const standIn = StandIns.build("jevano")
            CommunicationModel.jevanoModel = standIn.root
            const file = CommunicationModel.jevanoModel.logfile.file
            compare(file.dynamicData.length, 0)
            verify(standIn.fill("logfile.file.dynamicData", 2))
            compare(file.dynamicData.length, 2)
            file.dynamicData[1].statusData.update()
            file.dynamicData[0].defaultData.recordAvailable.value = true
            verify(standIn.set("logfile.file.dynamicData[0].statusData.currentName.value", "log0001"))
            compare(file.dynamicData[0].statusData.currentName.value, "log0001")
            compare(standIn.calls, ["logfile.file.dynamicData[1].statusData.update",
                                    "logfile.file.dynamicData[0].defaultData.recordAvailable.value=true"])
            ignoreWarning(/logfile\.file\.dynamicData\[1\]\.statusData\.size is not a member/)
            compare(file.dynamicData[1].statusData.size, undefined)
        }

        function test_memberNamedId() {
            const standIn = StandIns.build("jevano")
            verify(standIn.set("info.main.id.value", "JV-7"))
            compare(standIn.root.info.main.id.value, "JV-7")
            compare(standIn.root.info.main.id.name, "")
            compare(standIn.violations, [])
        }

        function test_everyContractBuilds_data() {
            return ["terminalMode", "jevano", "jevanoConnectivity", "jevanoLogfile", "jevanoModel", "jevanoViewSet",
                    "zavoModel", "jevanoSurvey", "jevanoMeas"].map(name => ({ tag: name, name: name }))
        }

        function test_everyContractBuilds(data) {
            const standIn = StandIns.build(data.name)
            verify(standIn.root !== null)
            verify(standIn.duties.length > 0)
            compare(standIn.violations, [])
        }

        function test_zavo() {
            const standIn = StandIns.build("zavoModel")
            CommunicationModel.zavoModel = standIn.root
            const ports = CommunicationModel.zavoModel.parameters.ports
            verify(standIn.rows("parameters.ports", [{ name: "A", rxMode: "RTCM", txMode: "NMEA", response: "on" }]))
            compare(ports.count, 1)
            ports.setRxMode(0, 2)
            ports.expanded = true
            standIn.root.satellites.onStartScrolling()
            compare(standIn.calls, ["parameters.ports.setRxMode(0,2)", "parameters.ports.expanded=true",
                                    "satellites.onStartScrolling"])
        }

        function make(path, props) {
            const component = Qt.createComponent("qrc:/main/Qml/Components/" + path + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            const object = createTemporaryObject(component, root.contentItem, props)
            verify(object !== null, path)
            return object
        }

        // The program's own components over stand-in members: paging, a
        // choice list and an edit row, with nothing read past the contract.
        function test_componentsOverStandIns() {
            const jevano = StandIns.build("jevano")
            CommunicationModel.jevanoModel = jevano.root
            const connectivity = CommunicationModel.jevanoModel.params.connectivity
            SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            make("PageAction", { model: connectivity, page: Enums.LastActivePage.ReceiverParams })
            root.mainModel.connectDevice()
            root.mainModel.disconnectDevice()
            compare(jevano.calls, ["params.connectivity.update", "params.connectivity.idle"])
            jevano.clearCalls()

            jevano.set("params.connectivity.serialPort.baudRate.values", ["9600", "115200"])
            const stack = createTemporaryObject(stackComponent, root.contentItem)
            const list = make("Enum/List", { model: connectivity.serialPort.baudRate, stack: stack, width: 200, height: 200 })
            mouseClick(list, 50, root.modelStyle.size.height.cell * 1.5)
            compare(connectivity.serialPort.baudRate.index, 1)

            jevano.set("params.connectivity.lan.ip.maxTransUnit.name", "MTU")
            const row = make("TextField/Param", { param: connectivity.lan.ip.maxTransUnit, width: 300 })
            compare(row.children[0].text, "MTU")
            const field = row.children[row.children.length - 1]
            compare(field.value, "")
            field.forceActiveFocus()
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_5)
            keyClick(Qt.Key_0)
            keyClick(Qt.Key_0)
            keyClick(Qt.Key_Return)
            compare(jevano.calls, ["params.connectivity.serialPort.baudRate.index=1",
                                   "params.connectivity.lan.ip.maxTransUnit.value=1500"])
            compare(jevano.violations, [])
        }

        function test_mainToolbarUpdate() {
            SettingsModel.mainToolbar.update()
            compare(SettingsModel.mainToolbar.calls, ["update"])
        }
    }
}
