import QtQuick
import QtQuick.Dialogs

// Asks for a folder to write into; the window's content is disabled while
// it is shown.
FolderDialog {
    property var parent: root.contentItem

    modality: Qt.ApplicationModal
    acceptLabel: qsTr("Save")

    onVisibleChanged: parent.enabled = !visible
}
