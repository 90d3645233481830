import QtQuick
import "../../../Terminal/CommandLine" as VCommandLine

// The command field of the terminal mode. Accepting it (Return, Enter, the
// Send button or an auto-sent pick) records the command in the recent list,
// tells the terminal a command went out and sends it with the chosen line
// end; the field keeps its text and the focus stays where it is. Up, Down
// and the wheel walk the recent list; a pick in the recent panel fills the
// field and, when the options say so, sends it at once.
VCommandLine.Field {
    function send() {
        const cmd = modelTerminal.config.commandToUpperCase ? text.toUpperCase() : text
        modelTerminal.recent.add(cmd)
        modelTerminal.cmdSent()
        mainModel.send(modelTerminal.endLine.fullString(cmd, forceCRLF))
    }

    onAccepted: send()

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Down)
            nextCmd()
        else if (event.key === Qt.Key_Up)
            prevCmd()
        event.accepted = false
    }
}
