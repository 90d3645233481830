import QtQuick
import "../../../../Components" as C
import "." as VToolbar

// Downloads the selected file into a file the user chooses (Windows), under
// a progress dialog that can stop it. The dialog offers the receiver's file
// name without its extension, so that the default suffix applies.
VToolbar.Download {
    id: button

    // The local file's name where the user changed it.
    readonly property string chosen: model.fileName(dialog.selectedFile)

    localFile: dialog.selectedFile
    progressTitle: chosen === name ? name : "%1 => %2".arg(name).arg(chosen)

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
        onAccepted: button.run()
    }
}
