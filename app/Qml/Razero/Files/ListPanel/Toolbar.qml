import QtQuick
import "../../../Components/SortedList/Toolbar" as CSortedToolbar
import "." as VListPanel
import "Toolbar" as VToolbar

// The tool bar of the file list: delete the selected file, remove every
// listed file, download the selected file (offered on network connections
// only) and the number of files the receiver holds. Failures of a deletion
// go to the status line in red.
Rectangle {
    id: toolbar

    required property var model
    readonly property var modelStyle: root.modelStyle
    readonly property var modelFiles: model.files
    // Download and Delete act on a listed, selected file only.
    readonly property bool fileSelected: modelFiles.count > 0 && modelFiles.selectedName !== ""

    height: modelStyle.size.height.pageToolbar
    radius: 4
    color: modelStyle.color.general.tertiary

    Component.onCompleted: {
        if (!root.communicationModel.connectionModel.network())
            return
        const name = root.win32 ? "Download_win.qml" : "Download_lin.qml"
        btnDownload.setSource("qrc:/main/Qml/Razero/Files/ListPanel/Toolbar/" + name,
                              { "modelList": toolbar.model })
    }

    CSortedToolbar.Delete {
        id: btnDelete

        anchors.left: parent.left
        anchors.leftMargin: 8
        enabled: toolbar.fileSelected
        model: toolbar.model
        modelFiles: toolbar.modelFiles
        onConfirmed: selectedName => toolbar.model.removeFile.process(selectedName)
    }

    VToolbar.RemoveAll {
        id: removeAll

        anchors.left: btnDelete.right
        anchors.leftMargin: btnDelete.anchors.leftMargin
        height: btnDelete.height
        modelList: toolbar.model
    }

    Loader {
        id: btnDownload

        anchors.left: removeAll.right
        anchors.leftMargin: 3 * btnDelete.anchors.leftMargin
        anchors.verticalCenter: removeAll.verticalCenter
        height: removeAll.height
        enabled: toolbar.fileSelected
    }

    CSortedToolbar.Total {
        anchors.left: btnDownload.right
        count: toolbar.modelFiles.total
    }

    VListPanel.RemovalErrors {
        target: toolbar.model.removeFile
    }
}
