import QtQuick
import "../Text" as CText
import "." as CEnum
import "../Text/Columns.js" as Columns

// A choice parameter row: the name at the left, the choice cell at the
// right, one cell high. The choice page is titled with the row's name. A
// row that `wraps` lets the name take as many lines as it needs and is as
// high as the name, centred on the cell (ParamDynHgt).
Item {
    id: row

    required property var model
    required property var stack
    property string name: model.name !== undefined ? model.name : ""
    property real widthValue: width * 0.5
    // The choice is `widthValue` wide while the name and the choice fit
    // their lines side by side; else the name gives way (Text/Columns.js).
    readonly property real shownWidthValue: Columns.valueWidth(width - 4, widthValue, nameText, cell)
    readonly property real widthName: width - shownWidthValue - 4
    property bool wraps: false
    // What the cell pushes when clicked (see Cell).
    property alias cellSource: cell.source
    property alias cellProps: cell.props

    implicitWidth: parent ? parent.width : 0
    implicitHeight: wraps ? nameText.height : root.modelStyle.size.height.cell

    CText.Name {
        id: nameText

        width: row.widthName
        height: row.wraps ? undefined : row.height
        wraps: row.wraps
        anchors.verticalCenter: cell.verticalCenter
        text: row.name
    }

    CEnum.Cell {
        id: cell

        width: row.shownWidthValue
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: row.wraps ? parent.verticalCenter : undefined
        name: row.name
        model: row.model
        stack: row.stack
    }
}
