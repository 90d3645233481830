import QtQuick
import "../../../../Components" as C
import "../../../../Components/Toolbar" as CToolbar

// Downloads the selected file into a file the user chooses (Windows), under
// a progress dialog that can stop it. The dialog offers the receiver's file
// name without its extension, so that the default suffix applies.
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
        name = modelFiles.selectedName
        const dot = name.lastIndexOf(".")
        // The dialog starts where it was left, at first in the program's folder.
        const folder = dialog.folder.toString() !== "" ? dialog.folder : model.appDir()
        const preset = model.target(folder, dot < 0 ? name : name.substring(0, dot))
        if (preset.toString() === "")
            return
        dialog.selectedFile = preset
        dialog.open()
    }

    C.SaveFileDialog {
        id: dialog

        readonly property url folder: currentFolder

        nameFilters: [qsTr("Razero files (*.rtcm)"), qsTr("All files (*.*)")]
        defaultSuffix: "rtcm"
        onAccepted: progress.open()
    }

    C.ProgressDialog {
        id: progress

        readonly property string chosen: button.model.fileName(dialog.selectedFile)

        title: chosen === button.name ? button.name : "%1 => %2".arg(button.name).arg(chosen)
        count: button.model.totalBytes
        current: button.model.receivedBytes
        onOpened: button.model.start(dialog.selectedFile, button.name)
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
