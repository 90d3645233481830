import QtQuick
import "../../../Components/SortedList/Toolbar" as CSortedToolbar
import "Toolbar" as VToolbar

// The tool bar of the log file list: delete the selected file, download it,
// and the number of files. Delete and Download act on a selected file only.
Rectangle {
    id: toolbar

    required property var model
    readonly property var modelStyle: root.modelStyle
    readonly property var modelFiles: model.list.files

    height: modelStyle.size.height.pageToolbar
    radius: 4
    color: modelStyle.color.general.tertiary

    // The files as the Delete button sees them: with no file selected there
    // is nothing to delete.
    QtObject {
        id: selection

        readonly property string selectedName: toolbar.modelFiles.selectedName
        readonly property int count: selectedName === "" ? 0 : toolbar.modelFiles.count
    }

    CSortedToolbar.Delete {
        id: btnDelete

        objectName: "delete"
        anchors.left: parent.left
        anchors.leftMargin: 8
        model: toolbar.model
        modelFiles: selection
        onConfirmed: selectedName => toolbar.model.list.removeFile.process(selectedName)
    }

    VToolbar.Download {
        id: btnDownload

        objectName: "download"
        anchors.left: btnDelete.right
        anchors.leftMargin: 12
        model: toolbar.model
    }

    CSortedToolbar.Total {
        anchors.left: btnDownload.right
        count: toolbar.modelFiles.count
    }
}
