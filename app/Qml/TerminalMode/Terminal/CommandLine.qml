import QtQuick
import "CommandLine" as TCommandLine

// The command line of the terminal mode: the command field, the line-end
// choice, "+++" (sent as it is) and Send, in one framed row.
Item {
    id: control

    required property var stack
    required property var modelTerminal

    width: parent ? parent.width : 0
    height: 50

    onFocusChanged: {
        if (focus)
            command.forceActiveFocus()
    }

    TCommandLine.Command {
        id: command

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: controls.controlsWidth + 16
        modelTerminal: control.modelTerminal
        model: control.modelTerminal.recent
    }

    // Over the whole row, so that its frame is the row's.
    TCommandLine.Controls {
        id: controls

        height: control.height
        stack: control.stack
        modelTerminal: control.modelTerminal
        command: command
    }
}
