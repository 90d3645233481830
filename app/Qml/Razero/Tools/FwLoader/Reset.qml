import QtQuick
import "../../../Components" as C
import "." as FwLoader
import "../../../Components/ConnectPage.js" as ConnectPage

// Step 3: reboot the receiver, which installs the image while it starts;
// the connection is reopened once it is back.
Item {
    id: step

    required property var model
    readonly property var stage: model.resetStage

    width: parent.width
    height: childrenRect.height

    FwLoader.Info {
        id: warn

        text: step.stage.warn
        color: "red"
    }

    FwLoader.Info {
        id: info

        anchors.top: warn.bottom
        anchors.topMargin: 10
        text: step.stage.info
    }

    C.Button {
        id: btn

        anchors.top: info.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: step.width * 2 / 3
        text: qsTr("Reboot Receiver")
        onClicked: confirmDialog.open()
    }

    C.ConfirmDialog {
        id: confirmDialog

        title: btn.text
        text: qsTr("Are you sure to reboot the receiver?")
        onConfirmed: {
            mainModel.message("")
            step.model.resetReceiver()
        }
    }

    Connections {
        target: step.model

        function onResetReceiverOccured() {
            ConnectPage.leave(mainModel, root.settingsModel.mainToolbar, 140)
        }
    }
}
