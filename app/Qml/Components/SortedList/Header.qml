import QtQuick
import "Header" as CHeader

// The column titles of a file list: Name, Size and Date, each sorting the
// list `model` by its column; `dateMargin` keeps Date off the right edge.
Rectangle {
    id: header

    required property var model
    required property real widthName
    required property real widthDate
    property real dateMargin: 2
    readonly property var modelStyle: root.modelStyle

    height: modelStyle.size.height.cell
    color: modelStyle.color.general.secondary

    CHeader.Cell {
        id: name

        anchors.left: parent.left
        anchors.leftMargin: 2
        width: header.widthName
        model: header.model
        index: 0
        text: qsTr("Name")
        horizontalAlignment: Text.AlignLeft
    }

    CHeader.Cell {
        anchors.left: name.right
        anchors.leftMargin: 2
        anchors.right: date.left
        anchors.rightMargin: 2
        model: header.model
        index: 1
        text: qsTr("Size")
    }

    CHeader.Cell {
        id: date

        anchors.right: parent.right
        anchors.rightMargin: header.dateMargin
        width: header.widthDate
        model: header.model
        index: 2
        text: qsTr("Date")
    }
}
