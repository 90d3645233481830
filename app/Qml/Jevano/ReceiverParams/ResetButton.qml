import QtQuick
import "../../Components" as C

// Resets the receiver after the user confirms: "Yes" calls `reset()` of the
// receiver model once, "No" calls nothing.
C.Button {
    id: button

    required property var modelJevano

    text: qsTr("Reset Receiver")
    onClicked: dialog.open()

    C.ConfirmDialog {
        id: dialog

        title: qsTr("Reset Receiver")
        text: qsTr("Are you sure to reset the receiver?")
        onConfirmed: button.modelJevano.reset()
    }
}
