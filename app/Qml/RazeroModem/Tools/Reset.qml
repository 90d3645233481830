import QtQuick
import Enums
import "../../Components" as C
import "../../Components/ExpandedList" as CExpandedList

// Reboots the modem after a confirmation. Once the restart is under way the
// connection is closed and opened again 20 s later.
CExpandedList.Actions {
    id: section

    function reconnect() {
        mainModel.closeCurrentPort()
        modelMainToolbar.lastActivePage = Enums.LastActivePage.Connect
        modelMainToolbar.update()
        mainModel.reconnectEx(20)
    }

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
            section.reconnect()
        }

        function onRestartInterrupted() {
            mainModel.error(qsTr("Can not restart modem"))
        }
    }
}
