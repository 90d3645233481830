import QtQuick
import QtTest
import Enums
import settings.Model
import communication.Model
import main.Model
import Kit
import "content/Find.js" as Find

// The reboot section of the Jevano tools page over the strict stand-in of
// the Jevano model. The program has no Jevano model, so the reboot command
// itself is the stand-in's call: the test checks that it comes before the
// port is closed, then the connection page and the reconnection in 10 s.
Harness {
    id: root

    Component {
        id: panelComponent

        Item {
            property alias panel: loader.item

            width: 400
            height: 600

            Loader {
                id: loader

                width: parent.width
                Component.onCompleted: setSource("qrc:/main/Qml/Jevano/Tools/ResetReceiver.qml",
                                                 { "page": Enums.LastActivePage.Tools,
                                                   "model": CommunicationModel.jevanoModel.tools.resetReceiver })
            }
        }
    }

    TestCase {
        name: "JevanoTools"
        when: windowShown

        property var jevano: null
        // The stand-in's calls when the port was asked to close.
        property var callsAtClose: null

        Connections {
            target: MainModel

            function onCloseCurrentPort() {
                testCase.callsAtClose = testCase.jevano.calls
            }
        }

        id: testCase

        function init() {
            root.reset()
            jevano = StandIns.build("jevano")
            CommunicationModel.jevanoModel = jevano.root
            SettingsModel.family = "jevano"
            SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            MainModel.connectDevice()
            callsAtClose = null
        }

        function makePanel() {
            const holder = createTemporaryObject(panelComponent, root.contentItem)
            tryVerify(() => holder.panel !== null)
            waitForRendering(holder)
            return holder.panel
        }

        function button(panel) {
            return Find.item(panel, o => ("confirmText" in o))
        }

        function dialogOf(button) {
            for (let i = 0; i < button.data.length; ++i) {
                if (button.data[i] && button.data[i].modal !== undefined)
                    return button.data[i]
            }
            return null
        }

        function answer(button, caption) {
            mouseClick(button)
            const dialog = dialogOf(button)
            tryCompare(dialog, "opened", true)
            mouseClick(Find.item(dialog.contentItem, o => o.text === caption && ("clicked" in o)))
            tryCompare(dialog, "visible", false)
        }

        function test_layout() {
            const panel = makePanel()
            const reboot = button(panel)
            compare(reboot.text, "Reboot")
            compare(reboot.confirmText, "Are you sure to reboot the receiver?")
            compare(reboot.width, 300)
            compare(reboot.x, 50)
            compare(reboot.y, 8)
            compare(panel.height, reboot.height + 16)
        }

        // "Yes": the reboot, then the port closes, the connection page is
        // selected and the reconnection asked for in 10 s.
        function test_rebootThenClose() {
            const panel = makePanel()
            jevano.clearCalls()
            SettingsModel.mainToolbar.clearCalls()
            answer(button(panel), "Yes")
            compare(callsAtClose, ["tools.resetReceiver.noClearSettings"])
            compare(MainModel.calls, ["closeCurrentPort", "reconnectEx(10)"])
            compare(SettingsModel.mainToolbar.lastActivePage, Enums.LastActivePage.Connect)
            compare(SettingsModel.mainToolbar.callCount("update"), 1)
            compare(jevano.violations, [])
        }

        // Also when the section's model never answered anything.
        function test_rebootWhileClosed() {
            jevano.set("tools.resetReceiver.expanded", false)
            const panel = makePanel()
            answer(button(panel), "Yes")
            compare(callsAtClose.filter(c => c === "tools.resetReceiver.noClearSettings").length, 1)
            compare(MainModel.calls, ["closeCurrentPort", "reconnectEx(10)"])
        }

        function test_noDoesNothing() {
            const panel = makePanel()
            jevano.clearCalls()
            answer(button(panel), "No")
            wait(50)
            compare(jevano.calls, [])
            compare(MainModel.calls, [])
            compare(SettingsModel.mainToolbar.lastActivePage, Enums.LastActivePage.Tools)
        }

        // The section reads the device only while open.
        function test_sectionPaging() {
            jevano.set("tools.resetReceiver.expanded", true)
            makePanel()
            compare(jevano.calls, ["tools.resetReceiver.update"])
            jevano.clearCalls()
            MainModel.disconnectDevice()
            compare(jevano.calls, ["tools.resetReceiver.idle"])
        }

        function test_russian() {
            Translations.load("ru")
            const panel = makePanel()
            const reboot = button(panel)
            compare(reboot.text, "Перезагрузка")
            compare(reboot.confirmText, "Вы действительно хотите перезагрузить приемник?")
        }
    }
}
