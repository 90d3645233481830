import QtQuick
import QtQuick.Dialogs
import "DialogLock.js" as Lock

// Asks for a folder to write into; the window's content is disabled while
// it is shown, and enabled again when it is hidden or destroyed.
FolderDialog {
    id: dialog

    property var parent: root.contentItem
    // Set while this dialog holds the content disabled.
    property bool locking: false

    modality: Qt.ApplicationModal
    acceptLabel: qsTr("Save")

    onVisibleChanged: Lock.hold(dialog, visible)
    Component.onDestruction: Lock.hold(dialog, false)
}
