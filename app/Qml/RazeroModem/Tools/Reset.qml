import QtQuick
import "../../Components" as C
import "../../Components/ExpandedList" as CExpandedList
import "../../Components/ConnectPage.js" as ConnectPage

// Reboots the modem after a confirmation. Once the restart is under way the
// connection is closed and opened again 20 s later.
CExpandedList.Actions {
    id: section

    height: childrenRect.height + 2 * 8

    C.ConfirmButton {
        y: 8
        width: section.width * 0.75
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Reboot")
        confirmText: qsTr("Are you sure to reboot the modem?")
        onConfirmed: section.model.restart()
    }

    Connections {
        target: section.model

        function onRestartStarted() {
            ConnectPage.leave(mainModel, section.modelMainToolbar, 20)
        }

        function onRestartInterrupted() {
            mainModel.error(qsTr("Can not restart modem"))
        }
    }
}
