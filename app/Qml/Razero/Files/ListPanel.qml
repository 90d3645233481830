import QtQuick
import "../../Components/SortedList" as CSortedList
import "../../Components/Text" as CText
import "ListPanel" as VListPanel

// The receiver's stored files: the tool bar, a sortable header and the
// rows, with a red note while the receiver left files out of its answer.
// Everything shown is the list model's.
CSortedList.Panel {
    id: panel

    readonly property var modelFiles: model.files
    readonly property bool largeList: modelFiles.total >= 0 && modelFiles.count !== modelFiles.total

    VListPanel.Toolbar {
        id: toolbar

        anchors.top: parent.top
        width: parent.width
        model: panel.model
    }

    VListPanel.Header {
        id: header

        anchors.top: toolbar.bottom
        width: parent.width
        model: panel.modelFiles
        widthName: panel.widthName
        widthDate: panel.widthDate
    }

    VListPanel.List {
        anchors.top: header.bottom
        anchors.bottom: panel.largeList ? disclaimer.top : parent.bottom
        anchors.bottomMargin: 10
        width: parent.width
        model: panel.modelFiles
        widthName: panel.widthName
        widthDate: panel.widthDate
    }

    CText.Cell {
        id: disclaimer

        anchors.bottom: parent.bottom
        anchors.verticalCenter: undefined
        width: parent.width
        visible: panel.largeList
        color: "red"
        text: qsTr("The current firmware implementation does not allow viewing a large number of files in the list")
    }
}
