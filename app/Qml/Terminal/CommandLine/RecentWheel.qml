import QtQuick

// The wheel over a command field: one wheel event walks one step of the
// recent list, towards the user forward (`nextCmd()`), away from the user
// or sideways back (`prevCmd()`). Presses, clicks and drags reach the field.
MouseArea {
    required property var command

    anchors.fill: parent
    acceptedButtons: Qt.NoButton

    onWheel: (wheel) => {
        if (wheel.angleDelta.y < 0)
            command.nextCmd()
        else
            command.prevCmd()
    }
}
