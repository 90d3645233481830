import QtQuick
import "../../../Components/TextField" as CTextField
import "../../../Terminal/CommandLine" as TCommandLine

// The command field of the terminal mode. Accepting it (Return, Enter, the
// Send button or an auto-sent pick) records the command in the recent list,
// tells the terminal a command went out and sends it with the chosen line
// end; the field keeps its text and the focus stays where it is. Up, Down
// and the wheel walk the recent list; a pick in the recent panel fills the
// field and, when the options say so, sends it at once.
CTextField.Accepted {
    id: command

    required property var modelTerminal
    required property var model
    property bool forceCRLF: false

    function nextCmd() {
        value = model.next(text)
        text = value
    }

    function prevCmd() {
        value = model.previous(text)
        text = value
    }

    function send() {
        const cmd = modelTerminal.config.commandToUpperCase ? text.toUpperCase() : text
        modelTerminal.recent.add(cmd)
        modelTerminal.cmdSent()
        mainModel.send(modelTerminal.endLine.fullString(cmd, forceCRLF))
    }

    height: parent ? parent.height - 8 : 0
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    anchors.leftMargin: 8
    anchors.rightMargin: 16
    value: model.selected()
    fontShift: 2
    horizontalAlignment: TextInput.AlignLeft

    onAccepted: send()

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Down)
            nextCmd()
        else if (event.key === Qt.Key_Up)
            prevCmd()
        event.accepted = false
    }

    Component.onCompleted: {
        if (visible && !root.android)
            forceActiveFocus()
    }

    Connections {
        target: command.model

        function onIndexChanged() {
            command.value = command.model.selected()
            command.text = command.value
            if (command.modelTerminal.config.autoSendRecentCommand)
                command.accepted()
        }
    }

    TCommandLine.RecentWheel {
        command: command
    }
}
