import QtQuick
import Kit
import "qrc:/main/Qml/Components" as C

// The confirmation dialog, open.
Harness {
    id: root
    width: 600
    height: 400
    complete: dialog.opened

    C.ConfirmDialog {
        id: dialog
        title: "Remove All"
        text: "Are you sure to REMOVE ALL files in the list?"
    }

    // Opened once the window is on screen.
    Timer {
        interval: 100
        running: true
        onTriggered: dialog.open()
    }
}
