import QtQuick
import Qt.labs.folderlistmodel
import "../../../../Components" as C
import "../../../../Components/Toolbar" as CToolbar

// Downloads the selected log file into a folder the user chooses, as the
// file's name with ".jps", under a dialog that counts the steps and can
// cancel. The receiver's name becomes one file name inside that folder: a
// name that could leave it is refused, and an existing file is replaced only
// after the user confirms. The reads of the recording data stop for the
// time of the download.
CToolbar.PageButton {
    id: button

    required property var model
    readonly property var files: model.list.files
    readonly property var downloadedFile: model.list.downloadedFile
    // The receiver file of the download under way and its local target.
    property string name: ""
    property string filePath: ""

    // Whether `name` may become a file name inside the chosen folder.
    function validName(name) {
        if (name === "" || name.indexOf("/") >= 0 || name.indexOf("\\") >= 0 || name.indexOf("..") >= 0)
            return false
        return !/[\u0000-\u001f\u007f]/.test(name)
    }

    function refuse() {
        mainModel.error(qsTr("Download: not a valid file name"))
    }

    // The chosen folder and the file name as one path segment.
    function target(folder, name) {
        let text = folder.toString()
        while (text.endsWith("/"))
            text = text.slice(0, -1)
        return text + "/" + encodeURIComponent(name + ".jps")
    }

    // Goes on once the chosen folder has been listed.
    function checkExisting() {
        if (folderList.status !== FolderListModel.Ready)
            return
        folderList.waiting = false
        if (folderList.indexOf(filePath) >= 0)
            overwrite.open()
        else
            progress.open()
    }

    srcUp: "qrc:/assets/downloadU.svg"
    srcFocus: "qrc:/assets/downloadF.svg"
    srcDisable: "qrc:/assets/downloadX.svg"

    onClicked: {
        if (!mainModel.isConnected() || files.count === 0 || files.selectedName === "")
            return
        if (!validName(files.selectedName)) {
            refuse()
            return
        }
        dialog.open()
    }

    C.SaveFolderDialog {
        id: dialog

        onAccepted: {
            button.name = button.files.selectedName
            if (!button.validName(button.name)) {
                button.refuse()
                return
            }
            button.filePath = button.target(selectedFolder, button.name)
            // Listed anew each time: the folder may have changed since.
            folderList.waiting = false
            folderList.folder = ""
            folderList.waiting = true
            folderList.folder = selectedFolder
        }
    }

    // The chosen folder as it is on disk, to find a file of the same name.
    FolderListModel {
        id: folderList

        property bool waiting: false

        showHidden: true
        showDotAndDotDot: false
        onStatusChanged: {
            if (waiting)
                button.checkExisting()
        }
    }

    C.ConfirmDialog {
        id: overwrite

        title: qsTr("Owerwrite file?")
        text: qsTr("\"%1\" already exists. Do you want to replace it?").arg(button.name + ".jps")
        onConfirmed: progress.open()
    }

    C.ProgressDialog {
        id: progress

        title: button.name + qsTr(" downloading...")
        count: button.downloadedFile.count
        current: button.downloadedFile.step

        onOpened: {
            button.model.file.idle()
            button.model.slots_.idle()
            button.downloadedFile.start(button.name, button.files.selectedItemSize(), button.filePath)
        }
        onClosed: button.model.slots_.update()
        onCancel: button.downloadedFile.abort()
    }

    Connections {
        target: button.downloadedFile

        function onStopped() {
            progress.close()
            button.model.file.update()
        }
    }
}
