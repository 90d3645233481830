import QtQuick
import "../Text" as CText
import "." as CEnum
import "../Text/Columns.js" as Columns

// A choice parameter row: the name at the left, the choice cell at the
// right, one cell high. The choice page is titled with the row's name. A
// row that `wraps` lets the name take as many lines as it needs and is as
// high as the name, centred on the cell (ParamDynHgt). Where the choice
// cannot show whole in its two lines beside the name at its least (a narrow
// panel), the name stands on a line above the choice, and the row is two
// cells high.
Item {
    id: row

    required property var model
    required property var stack
    property string name: model.name !== undefined ? model.name : ""
    property real widthValue: width * 0.5
    // The choice is `widthValue` wide while the name and the choice fit
    // their lines side by side; else the name gives way (Text/Columns.js).
    property bool wraps: false
    readonly property bool stacked: !wraps && width - 4 - nameText.leastWidth < Math.max(cell.leastWidth, cell.naturalWidth * 0.65)
    readonly property real shownWidthValue: stacked ? width - 4 : Columns.valueWidth(width - 4, widthValue, nameText, cell)
    readonly property real widthName: stacked ? width - 4 : width - shownWidthValue - 4
    readonly property real heightCell: root.modelStyle.size.height.cell
    // What the cell pushes when clicked (see Cell).
    property alias cellSource: cell.source
    property alias cellProps: cell.props

    implicitWidth: parent ? parent.width : 0
    implicitHeight: wraps ? nameText.height : stacked ? 2 * heightCell : heightCell

    CText.Name {
        id: nameText

        width: row.widthName
        height: row.wraps ? undefined : row.stacked ? row.heightCell : row.height
        // Placed by its own y, not by anchors switched with the layout: an
        // item anchored at its top and its centre at once, even for a
        // moment, is stretched between them and keeps that height.
        anchors.verticalCenter: undefined
        y: row.stacked || row.wraps ? 0 : cell.y + (cell.height - height) / 2
        wraps: row.wraps
        text: row.name
    }

    CEnum.Cell {
        id: cell

        width: row.shownWidthValue
        anchors.right: parent.right
        anchors.rightMargin: 2
        y: row.wraps ? (row.height - height) / 2 : row.stacked ? row.heightCell : 0
        name: row.name
        model: row.model
        stack: row.stack
    }
}
