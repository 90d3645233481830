import QtQuick
import "../../Components" as C
import "../../Components/ExpandedList" as CExpandedList
import "../../Components/ConnectPage.js" as ConnectPage

// Reboots the receiver, keeping its settings, after a confirmation; then
// the connection is closed and reopened 10 s later.
CExpandedList.Actions {
    id: panel

    readonly property int topMargin: 8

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
            ConnectPage.leave(mainModel, panel.modelMainToolbar, 10)
        }
    }
}
