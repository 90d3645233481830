import QtQuick
import Enums
import "../../Components" as C
import "../../Components/ExpandedList" as CExpandedList

// Reboots the receiver, keeping its settings, after a confirmation; then
// the connection is closed and reopened 10 s later.
CExpandedList.Actions {
    id: panel

    readonly property int topMargin: 8

    // Closing the port unloads this panel: what the later steps need is
    // taken before.
    function reconnect() {
        const main = mainModel
        const toolbar = modelMainToolbar
        main.closeCurrentPort()
        toolbar.lastActivePage = Enums.LastActivePage.Connect
        toolbar.update()
        main.reconnectEx(10)
    }

    height: reboot.height + 2 * topMargin

    C.ConfirmButton {
        id: reboot

        width: panel.width * 0.75
        anchors.top: parent.top
        anchors.topMargin: panel.topMargin
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Reboot")
        confirmText: qsTr("Are you sure to reboot the receiver?")
        onConfirmed: {
            panel.model.noClearSettings()
            panel.reconnect()
        }
    }
}
