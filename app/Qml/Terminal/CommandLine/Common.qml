import QtQuick
import "." as TCommandLine

// The command line of the Razero and Zavo receivers: every command ends with
// CR LF.
Item {
    id: line

    required property var modelTerminal
    required property var model

    onFocusChanged: {
        if (focus)
            command.forceActiveFocus()
    }

    TCommandLine.Command {
        id: command

        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.right: send.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height - 8
        modelTerminal: line.modelTerminal
        model: line.model
        forceCRLF: true
    }

    TCommandLine.SendButton {
        id: send

        anchors.right: parent.right
        anchors.rightMargin: 8
        width: android ? 120 : 160
        height: parent.height
        onClicked: command.accepted()
    }
}
