import QtQuick
import "." as TCommandLine

// What every command line has: the command field over the recent commands
// `model`, from the left edge up to `fieldEnd` (the line's own controls
// stand between it and Send), and Send at the right end. The line's focus
// goes to the field.
Item {
    id: line

    required property var modelTerminal
    required property var model
    property Item fieldEnd: send
    property alias forceCRLF: command.forceCRLF
    readonly property alias send: send

    onFocusChanged: {
        if (focus)
            command.forceActiveFocus()
    }

    TCommandLine.Command {
        id: command

        anchors.left: parent.left
        anchors.right: line.fieldEnd.left
        modelTerminal: line.modelTerminal
        model: line.model
    }

    TCommandLine.SendButton {
        id: send

        onClicked: command.accepted()
    }
}
