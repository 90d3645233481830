import QtQuick
import "../../../Components" as C
import "." as FwLoader

// Step 1: choose the image file on the computer's disk.
Item {
    id: step

    required property var model
    readonly property var stage: model.downloadStage

    width: parent.width
    height: childrenRect.height

    FwLoader.Info {
        id: info

        text: step.stage.info
    }

    C.Button {
        id: openFile

        anchors.top: info.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: (step.width - 10) / 2
        text: qsTr("Select")
        onClicked: openDlg.open()
    }

    C.OpenFileDialog {
        id: openDlg

        nameFilters: step.stage.nameFilters
        onAccepted: prgCopy.open()
    }

    FwLoader.ProgressDialog {
        id: prgCopy

        model: step.model
        action: qsTr(" coping...")
        onOpened: step.model.copyFile(openDlg.currentFile)
    }
}
