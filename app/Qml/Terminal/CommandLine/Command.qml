import QtQuick
import "../../Components/TextField" as CTextField
import "." as TCommandLine

// The command field: Enter sends its text with the line end, records it in
// the recent list and keeps it; Up, Down and the wheel walk the recent list;
// a command picked in the recent panel is taken (and sent at once when the
// options say so).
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

    function sendCmd() {
        const upper = root.settingsModel.isRazero() && modelTerminal.config.commandToUpperCase
        const cmd = upper ? text.toUpperCase() : text
        model.add(cmd)
        modelTerminal.cmdSent()
        mainModel.send(modelTerminal.endLine.fullString(cmd, forceCRLF))
        command.forceActiveFocus()
    }

    value: model.selected()
    fontShift: 2
    horizontalAlignment: TextInput.AlignLeft

    onAccepted: sendCmd()
    Keys.onDownPressed: nextCmd()
    Keys.onUpPressed: prevCmd()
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
                command.sendCmd()
        }
    }

    TCommandLine.RecentWheel {
        command: command
    }
}
