import QtQuick
import Enums
import "../../Components" as C
import "../../Components/Button" as CButton
import "../../Components/ExpandedList" as CExpandedList

// The receiver's reboot actions, each behind a confirmation. Once the
// receiver model reports that an action started, the connection is ended
// here and, except after a shutdown, reopened after the receiver's start-up.
CExpandedList.Actions {
    id: panel

    readonly property int topMargin: 8

    // Closing the port unloads this panel: what the later steps need is
    // taken before.
    function closeCurrentPort() {
        const toolbar = modelMainToolbar
        mainModel.closeCurrentPort()
        toolbar.lastActivePage = Enums.LastActivePage.Connect
        toolbar.update()
    }

    function reconnect() {
        const main = mainModel
        const seconds = root.communicationModel.connectionModel.bluetooth() ? 90 : 60
        closeCurrentPort()
        main.reconnectEx(seconds)
    }

    component ConfirmButton: C.ConfirmButton {
        width: panel.width * 0.75
        height: 75
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: panel.topMargin
    }

    height: childrenRect.height + 2 * topMargin

    ConfirmButton {
        id: reboot

        anchors.top: parent.top
        text: qsTr("Reboot")
        confirmText: qsTr("Are you sure to REBOOT the receiver?")
        onConfirmed: panel.model.noClearSettings(root.communicationModel.connectionModel.serialPort() ? 1000 : 1)
    }

    ConfirmButton {
        id: factory

        anchors.top: reboot.bottom
        text: qsTr("Reset to Factory Settings")
        confirmText: qsTr("Are you sure to RESET the receiver to FACTORY SETTINGS?")
        contentItem: CButton.Caption { button: factory }
        onConfirmed: panel.model.clearSettings()
    }

    ConfirmButton {
        id: shutdown

        anchors.top: factory.bottom
        text: qsTr("Shutdown")
        confirmText: qsTr("Are you sure to SHUT DOWN the receiver?")
        onConfirmed: panel.model.shutdown()
    }

    ConfirmButton {
        id: fastRestart

        anchors.top: shutdown.bottom
        text: qsTr("Fast Restart")
        confirmText: qsTr("Are you sure to RESTART the firmware?")
        contentItem: CButton.Caption { button: fastRestart }
        onConfirmed: panel.model.fastRestart()
    }

    Connections {
        target: panel.model

        function onRestartStarted() {
            panel.reconnect()
        }

        function onShutdownStarted() {
            const main = mainModel
            const text = qsTr("Receiver is turned off")
            panel.closeCurrentPort()
            main.message(text)
        }

        function onFastRestartStarted() {
            const main = mainModel
            panel.closeCurrentPort()
            main.reconnectEx(3)
        }
    }
}
