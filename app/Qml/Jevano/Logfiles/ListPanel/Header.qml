import QtQuick
import "../../../Components/SortedList/Header" as CHeader

// The column titles of the log file list: Name, Size and Date, each sorting
// the list by its column.
Rectangle {
    id: header

    required property real widthName
    required property real widthDate
    readonly property var modelStyle: root.modelStyle
    readonly property var modelFiles: root.communicationModel.jevanoModel.logfile.list.files

    height: modelStyle.size.height.cell
    color: modelStyle.color.general.secondary

    CHeader.Cell {
        id: name

        anchors.left: parent.left
        anchors.leftMargin: 2
        width: header.widthName
        model: header.modelFiles
        index: 0
        text: qsTr("Name")
        horizontalAlignment: Text.AlignLeft
    }

    CHeader.Cell {
        anchors.left: name.right
        anchors.leftMargin: 2
        anchors.right: date.left
        anchors.rightMargin: 2
        model: header.modelFiles
        index: 1
        text: qsTr("Size")
    }

    CHeader.Cell {
        id: date

        anchors.right: parent.right
        width: header.widthDate
        model: header.modelFiles
        index: 2
        text: qsTr("Date")
    }
}
