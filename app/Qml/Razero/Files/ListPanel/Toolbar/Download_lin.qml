import QtQuick
import "../../../../Components" as C
import "../../../../Components/Toolbar" as CToolbar

// Downloads the selected file into a folder the user chooses, under a
// progress dialog that can stop it. The local file is the chosen folder and
// the receiver's file name, built by the download model; an existing file
// is replaced only after the user confirms.
CToolbar.PageButton {
    id: button

    required property var modelList
    readonly property var modelFiles: modelList.files
    readonly property var model: modelList.download
    // The receiver file of the download under way.
    property string name: ""

    srcUp: "qrc:/assets/downloadU.svg"
    srcFocus: "qrc:/assets/downloadF.svg"
    srcDisable: "qrc:/assets/downloadX.svg"

    onClicked: {
        dialog.currentFolder = model.appDir()
        dialog.open()
    }

    C.SaveFolderDialog {
        id: dialog

        // The folder the user chose, not the one the dialog shows.
        readonly property url folder: selectedFolder
        property url filePath

        onAccepted: {
            button.name = button.modelFiles.selectedName
            filePath = button.model.target(folder, button.name)
            if (filePath.toString() === "")
                return
            if (button.model.fileExists(filePath))
                overwrite.open()
            else
                progress.open()
        }
    }

    C.ConfirmDialog {
        id: overwrite

        title: qsTr("Owerwrite file?")
        text: qsTr("\"%1\" already exists. Do you want to replace it?").arg(button.name)
        onConfirmed: progress.open()
    }

    C.ProgressDialog {
        id: progress

        title: button.name
        count: button.model.totalBytes
        current: button.model.receivedBytes
        onOpened: button.model.start(dialog.filePath, button.name)
        onCancel: button.model.cancel()
    }

    Connections {
        target: button.model

        function onFinishOccured() {
            progress.close()
        }

        function onCancelOccured() {
            progress.close()
        }

        function onErrorOccured(v) {
            mainModel.error(v)
            progress.close()
        }
    }
}
