import QtQuick
import "../../../../Components" as C
import "." as VToolbar

// Downloads the selected file into a folder the user chooses, under a
// progress dialog that can stop it. The local file is the chosen folder and
// the receiver's file name, built by the download model; an existing file
// is replaced only after the user confirms.
VToolbar.Download {
    id: button

    localFile: dialog.filePath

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
                button.run()
        }
    }

    C.ConfirmDialog {
        id: overwrite

        title: qsTr("Owerwrite file?")
        text: qsTr("\"%1\" already exists. Do you want to replace it?").arg(button.name)
        onConfirmed: button.run()
    }
}
