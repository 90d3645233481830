import QtQuick
import "../../Components/TextField" as CTextField
import "." as TCommandLine

// What every command field has: the recent commands `model` to walk
// (`nextCmd()`, `prevCmd()`, also by the wheel) and the command picked in
// the recent panel, shown and, when the options say so, sent at once as if
// accepted. The field takes the focus when it is made, except on a phone.
// It stands centred in its parent, 8 less high, with margins of 8 on the
// left and 16 on the right.
CTextField.Accepted {
    id: command

    required property var modelTerminal
    required property var model
    // CR LF whatever line end the settings hold.
    property bool forceCRLF: false

    function show(text) {
        value = text
        command.text = text
    }

    function nextCmd() {
        show(model.next(text))
    }

    function prevCmd() {
        show(model.previous(text))
    }

    height: parent ? parent.height - 8 : 0
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    anchors.leftMargin: 8
    anchors.rightMargin: 16
    value: model.selected()
    fontShift: 2
    horizontalAlignment: TextInput.AlignLeft

    Component.onCompleted: {
        if (visible && !root.android)
            forceActiveFocus()
    }

    Connections {
        target: command.model

        // The list has already recorded the pick and gone back to index 0.
        function onIndexChanged() {
            command.show(command.model.selected())
            if (command.modelTerminal.config.autoSendRecentCommand)
                command.accepted()
        }
    }

    TCommandLine.RecentWheel {
        command: command
    }
}
