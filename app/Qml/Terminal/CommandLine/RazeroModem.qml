import QtQuick
import "../../Components" as C
import "." as TCommandLine

// The command line of the Razero modem: the chosen line end, and "+++",
// which puts the modem into command mode.
TCommandLine.Line {
    id: line

    required property var modelRazeroModemTerminal

    model: modelTerminal.recent.razeroModem
    fieldEnd: commandMode

    C.Button {
        id: commandMode

        anchors.right: line.send.left
        anchors.rightMargin: 4
        anchors.top: parent.top
        height: parent.height
        text: "+++"
        onClicked: line.modelRazeroModemTerminal.toCommandMode()
    }
}
