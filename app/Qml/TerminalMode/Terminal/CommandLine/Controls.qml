import QtQuick
import "../../../Components" as C
import "../../../Terminal/CommandLine" as VCommandLine
import "." as TCommandLine

// A framed row of the terminal mode's command line with, at its right end,
// the line-end choice, "+++" (sent as it is) and Send, which accepts the
// command field `command`. `controlsWidth` is what they take of the row.
VCommandLine.Frame {
    id: row

    required property var stack
    required property var modelTerminal
    required property Item command
    readonly property real controlsWidth: width - sign.x

    TCommandLine.Sign {
        id: sign

        height: row.height
        anchors.top: parent.top
        anchors.right: pluses.left
        stack: row.stack
        model: row.modelTerminal.endLine
    }

    C.Button {
        id: pluses

        height: row.height
        anchors.top: parent.top
        anchors.right: send.left
        anchors.rightMargin: 4
        text: "+++"
        onClicked: mainModel.send("+++")
    }

    TCommandLine.SendButton {
        id: send

        onClicked: row.command.accepted()
    }
}
