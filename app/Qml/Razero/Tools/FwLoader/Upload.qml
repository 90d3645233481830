import QtQuick
import "../../../Components" as C
import "../../../Components/Text" as CText
import "." as FwLoader

// Step 2: copy the chosen image into the root folder of the receiver's USB
// drive.
Item {
    id: step

    required property var model
    readonly property var stage: model.uploadStage

    width: parent.width
    height: childrenRect.height

    FwLoader.Info {
        id: info

        text: step.stage.info
    }

    CText.Header {
        id: file

        anchors.top: info.bottom
        anchors.topMargin: 15
        width: step.width
        fontShift: 8
        text: step.stage.fileSize === "" ? step.model.fileName
                                         : step.model.fileName + "\n(" + step.stage.fileSize + ")"
    }

    C.Button {
        id: uploadFile

        anchors.top: file.bottom
        anchors.topMargin: 15
        anchors.horizontalCenter: parent.horizontalCenter
        width: (step.width - 10) / 2
        text: qsTr("Upload")
        onClicked: saveDlg.open()
    }

    C.SaveFolderDialog {
        id: saveDlg

        // The folder the user chose, not the one the dialog shows.
        readonly property url folder: selectedFolder

        onAccepted: prgDlg.open()
    }

    FwLoader.ProgressDialog {
        id: prgDlg

        model: step.model
        action: qsTr(" uploading...")
        onOpened: step.model.uploadFile(saveDlg.folder)
    }
}
