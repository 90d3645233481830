import QtQuick
import "../Text" as CText
import "." as CEnum

// A choice parameter row: the name at the left, the choice cell at the
// right, one cell high. The choice page is titled with the row's name.
Item {
    id: row

    required property var model
    required property var stack
    property string name: model.name !== undefined ? model.name : ""
    property real widthValue: width * 0.5
    property real widthName: width - widthValue - 4

    implicitWidth: parent ? parent.width : 0
    implicitHeight: root.modelStyle.size.height.cell

    CText.Name {
        width: row.widthName
        height: row.height
        anchors.verticalCenter: cell.verticalCenter
        text: row.name
    }

    CEnum.Cell {
        id: cell

        width: row.widthValue
        anchors.right: parent.right
        anchors.rightMargin: 2
        name: row.name
        model: row.model
        stack: row.stack
    }
}
