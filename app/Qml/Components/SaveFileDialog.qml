import QtQuick
import QtQuick.Dialogs

// Asks for a file to write; the window's content is disabled while it is
// shown.
FileDialog {
    property var parent: root.contentItem

    fileMode: FileDialog.SaveFile
    modality: Qt.ApplicationModal
    acceptLabel: qsTr("Save")

    onVisibleChanged: parent.enabled = !visible
}
