import QtQuick
import QtTest
import communication.Model
import Kit

// Must fail: a view reads a member the terminal-mode contract does not
// list, and nothing expects the warning (CTest tst_qml_strict_read_fails).
Harness {
    id: root

    Component {
        id: view
        Text { text: "" + root.modelTerminalMode.terminal.nothing }
    }

    TestCase {
        name: "UnlistedRead"
        when: windowShown

        function test_readPastTheContract() {
            root.reset()
            CommunicationModel.terminalModeModel = StandIns.build("terminalMode").root
            createTemporaryObject(view, root.contentItem)
        }
    }
}
