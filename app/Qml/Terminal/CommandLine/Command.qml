import QtQuick
import "." as TCommandLine

// The command field: Enter sends its text with the line end, records it in
// the recent list and keeps it; Up, Down and the wheel walk the recent list;
// a command picked in the recent panel is taken (and sent at once when the
// options say so).
TCommandLine.Field {
    id: command

    function sendCmd() {
        const upper = root.settingsModel.isRazero() && modelTerminal.config.commandToUpperCase
        const cmd = upper ? text.toUpperCase() : text
        model.add(cmd)
        modelTerminal.cmdSent()
        mainModel.send(modelTerminal.endLine.fullString(cmd, forceCRLF))
        command.forceActiveFocus()
    }

    onAccepted: sendCmd()
    Keys.onDownPressed: nextCmd()
    Keys.onUpPressed: prevCmd()
}
