import QtQuick
import "../../Components" as C
import "." as TCommandLine

// The command line of the Razero modem: the chosen line end, and "+++",
// which puts the modem into command mode.
Item {
    id: line

    required property var modelTerminal
    required property var modelRazeroModemTerminal

    onFocusChanged: {
        if (focus)
            command.forceActiveFocus()
    }

    TCommandLine.Command {
        id: command

        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.right: commandMode.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height - 8
        modelTerminal: line.modelTerminal
        model: line.modelTerminal.recent.razeroModem
    }

    C.Button {
        id: commandMode

        anchors.right: send.left
        anchors.rightMargin: 4
        anchors.top: parent.top
        height: parent.height
        text: "+++"
        onClicked: line.modelRazeroModemTerminal.toCommandMode()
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
