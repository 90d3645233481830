import QtQuick
import QtQuick.Dialogs
import "." as C

// Asks for a file to write; the window's content is disabled while it is
// shown, and enabled again when it is hidden or destroyed.
C.LockingFileDialog {
    fileMode: FileDialog.SaveFile
    acceptLabel: qsTr("Save")
}
