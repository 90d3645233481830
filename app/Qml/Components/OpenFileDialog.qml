import QtQuick
import QtQuick.Dialogs
import "." as C

// Asks for one existing file to open; the window's content is disabled
// while it is shown, and enabled again when it is hidden or destroyed.
C.LockingFileDialog {
    fileMode: FileDialog.OpenFile
    acceptLabel: qsTr("Open")
}
