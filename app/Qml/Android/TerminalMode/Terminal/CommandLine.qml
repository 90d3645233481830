import QtQuick
import QtQuick.Controls.Material
import "../../../Components" as C
import "../../../TerminalMode/Terminal/CommandLine" as TCommandLine

// The portrait command line of the terminal mode: the command field alone
// in the first row, the line-end choice, "+++" and Send in the second.
Item {
    id: control

    required property var stack
    required property var modelTerminal

    component Line: Rectangle {
        width: parent ? parent.width : 0
        height: parent ? parent.height / 2 - 1 : 0
        radius: 4
        color: "transparent"
        border.width: 1
        border.color: Material.frameColor
    }

    Line {
        id: first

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

    Line {
        id: second

        anchors.top: first.bottom
        anchors.topMargin: 2

        TCommandLine.Sign {
            id: sign

            height: second.height
            anchors.top: parent.top
            anchors.right: pluses.left
            stack: control.stack
            model: control.modelTerminal.endLine
        }

        C.Button {
            id: pluses

            height: second.height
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
}
