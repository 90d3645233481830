import QtQuick

// Puts a failed deletion of a receiver file on the status line in red: the
// file the receiver refused to delete, or its silence. `target` is the
// model of the deletion.
Connections {
    function onFailureOccured(name) {
        mainModel.error(qsTr("Failed to delete the file %1").arg(name))
    }

    function onTimeoutOccured() {
        mainModel.error(qsTr("There is no response from the receiver"))
    }
}
