import QtQuick
import Kit
import "qrc:/main/Qml/Components" as C

// The progress dialog of a download, open at 40 %.
Harness {
    id: root
    width: 600
    height: 400
    complete: dialog.opened

    C.ProgressDialog {
        id: dialog
        title: "log_2024_05_01.raw"
        count: 5000000000
        current: 2000000000
    }

    // Opened once the window is on screen.
    Timer {
        interval: 100
        running: true
        onTriggered: dialog.open()
    }
}
