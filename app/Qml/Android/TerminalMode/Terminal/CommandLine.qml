import QtQuick
import "../../../Terminal/CommandLine" as VCommandLine
import "../../../TerminalMode/Terminal/CommandLine" as TCommandLine

// The portrait command line of the terminal mode: the command field alone
// in the first framed row, the line-end choice, "+++" and Send in the
// second.
Item {
    id: control

    required property var stack
    required property var modelTerminal

    VCommandLine.Frame {
        id: first

        height: control.height / 2 - 1
        anchors.top: parent.top

        TCommandLine.Command {
            id: command

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: anchors.leftMargin
            modelTerminal: control.modelTerminal
            model: control.modelTerminal.recent
        }
    }

    TCommandLine.Controls {
        id: second

        height: first.height
        anchors.top: first.bottom
        anchors.topMargin: 2
        stack: control.stack
        modelTerminal: control.modelTerminal
        command: command
    }
}
