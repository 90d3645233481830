import QtQuick
import "." as TCommandLine

// The command line of the Jevano receivers: the chosen line end, with its
// selector beside the field.
Item {
    id: line

    required property var modelTerminal
    required property var stack
    required property var signContain

    // Whether a point of this line lies on the line-end selector.
    function signContain_(point) {
        const inSign = mapToItem(sign, point.x, point.y)
        return sign.contains(inSign)
    }

    onFocusChanged: {
        if (focus)
            command.forceActiveFocus()
    }

    TCommandLine.Command {
        id: command

        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.right: sign.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height - 8
        modelTerminal: line.modelTerminal
        model: line.modelTerminal.recent.jevano
    }

    TCommandLine.Sign {
        id: sign

        anchors.right: send.left
        anchors.rightMargin: 16
        anchors.top: parent.top
        height: parent.height
        model: line.modelTerminal.endLine
        stack: line.stack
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
