import QtQuick
import QtQuick.Dialogs

// Asks for one existing file to open; the window's content is disabled
// while it is shown.
FileDialog {
    property var parent: root.contentItem

    fileMode: FileDialog.OpenFile
    modality: Qt.ApplicationModal
    acceptLabel: qsTr("Open")

    onVisibleChanged: parent.enabled = !visible
}
