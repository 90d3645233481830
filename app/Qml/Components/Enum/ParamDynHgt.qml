import QtQuick
import "../Text" as CText
import "." as CEnum

// A choice parameter row whose name wraps over as many lines as it needs;
// the row is as high as the name, which is centred on the cell.
Item {
    id: row

    required property var model
    required property var stack
    property string name: model.name !== undefined ? model.name : ""
    property real widthValue: width * 0.5
    property real widthName: width - widthValue - 4
    property alias source: cell.source
    property alias props: cell.props

    implicitWidth: parent ? parent.width : 0
    height: nameText.height

    CText.Name {
        id: nameText

        width: row.widthName
        height: undefined
        maximumLineCount: undefined
        anchors.verticalCenter: cell.verticalCenter
        text: row.name
    }

    CEnum.Cell {
        id: cell

        width: row.widthValue
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        name: row.name
        model: row.model
        stack: row.stack
    }
}
