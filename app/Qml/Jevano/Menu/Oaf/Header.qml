import QtQuick
import "../../../Components/SortedList/Header" as CHeader

// The column titles of the option table; each sorts the table by its
// column, a right click drops the sorting.
Rectangle {
    id: header

    required property var model
    required property real widthCell
    required property int marginHor

    height: root.modelStyle.size.height.cell
    color: root.modelStyle.color.general.secondary

    component Cell: CHeader.Cell {
        anchors.leftMargin: header.marginHor
        width: header.widthCell
        model: header.model
    }

    Cell {
        id: name

        anchors.left: parent.left
        index: 0
        text: qsTr("Name")
        horizontalAlignment: Text.AlignLeft
    }

    Cell {
        id: current

        anchors.left: name.right
        index: 1
        text: qsTr("Current")
    }

    Cell {
        id: purchased

        anchors.left: current.right
        index: 2
        text: qsTr("Purchased")
    }

    Cell {
        id: leased

        anchors.left: purchased.right
        index: 3
        text: qsTr("Leased")
    }

    Cell {
        anchors.left: leased.right
        anchors.right: parent.right
        anchors.rightMargin: header.marginHor
        width: undefined
        index: 4
        text: qsTr("Date")
    }
}
