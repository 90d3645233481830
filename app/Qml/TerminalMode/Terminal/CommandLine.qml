import QtQuick
import QtQuick.Controls.Material
import "../../Components" as C
import "CommandLine" as TCommandLine

// The command line of the terminal mode: the command field, the line-end
// choice, "+++" (sent as it is) and Send, in one framed row.
Rectangle {
    id: control

    required property var stack
    required property var modelTerminal

    width: parent ? parent.width : 0
    height: 50
    radius: 4
    color: "transparent"
    border.width: 1
    border.color: Material.frameColor

    onFocusChanged: {
        if (focus)
            command.forceActiveFocus()
    }

    TCommandLine.Command {
        id: command

        anchors.left: parent.left
        anchors.right: sign.left
        modelTerminal: control.modelTerminal
        model: control.modelTerminal.recent
    }

    TCommandLine.Sign {
        id: sign

        height: control.height
        anchors.top: parent.top
        anchors.right: pluses.left
        stack: control.stack
        model: control.modelTerminal.endLine
    }

    C.Button {
        id: pluses

        height: control.height
        anchors.top: parent.top
        anchors.right: send.left
        anchors.rightMargin: 4
        text: "+++"
        onClicked: mainModel.send("+++")
    }

    TCommandLine.SendButton {
        id: send

        onClicked: command.accepted()
    }
}
