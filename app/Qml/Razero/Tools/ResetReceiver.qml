import QtQuick
import "../../Components" as C
import "../../Components/Button" as CButton
import "../../Components/ExpandedList" as CExpandedList
import "../../Components/Text" as CText
import "../../Components/ConnectPage.js" as ConnectPage

// The receiver's reboot actions, each behind a confirmation. Once the
// receiver model reports that an action started, the connection is ended
// here and, except after a shutdown, reopened after the receiver's start-up.
CExpandedList.Actions {
    id: panel

    readonly property int topMargin: 8

    // The buttons' captions at one size.
    CText.SizeGroup {
        id: captions
    }

    component ConfirmButton: C.ConfirmButton {
        id: confirmButton

        width: panel.width * 0.75
        height: 75
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: panel.topMargin
        contentItem: CButton.Caption {
            button: confirmButton
            sizes: captions
        }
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
        onConfirmed: panel.model.fastRestart()
    }

    Connections {
        target: panel.model

        function onRestartStarted() {
            const seconds = root.communicationModel.connectionModel.bluetooth() ? 90 : 60
            ConnectPage.leave(mainModel, panel.modelMainToolbar, seconds)
        }

        function onShutdownStarted() {
            const main = mainModel
            const text = qsTr("Receiver is turned off")
            ConnectPage.leave(main, panel.modelMainToolbar)
            main.message(text)
        }

        function onFastRestartStarted() {
            ConnectPage.leave(mainModel, panel.modelMainToolbar, 3)
        }
    }
}
