import QtQuick
import "." as CText
import "Columns.js" as Columns

// A read-only parameter row: `param.name` at the left, `param.value` at the
// right, one cell high. The value column is `widthValue` wide while both
// texts fit their lines; else the name gives way to the value (Columns.js),
// always a blank's width short of it, so that the two never read as one
// ("Долгота37°30'34.068\" В").
// A row that `stacks` (an identity or a serial number that must read whole)
// stands its name above a value that does not fit beside the name at its
// least; the value then has the row's width, and the row is two cells high.
Item {
    id: row

    required property var param
    property real widthValue: width * 0.3
    property bool stacks: false
    readonly property bool stacked: stacks && width - 4 - nameText.leastWidth < valueText.naturalWidth
    readonly property real shownWidthValue: stacked ? width - 4 : Columns.valueWidth(width - 4, widthValue, nameText, valueText)
    readonly property real heightCell: root.modelStyle.size.height.cell
    property int fontShift: 0

    implicitWidth: parent ? parent.width : 0
    implicitHeight: stacked ? 2 * heightCell : heightCell

    CText.Name {
        id: nameText

        text: row.param.name
        width: row.stacked ? row.width - 4 : row.width - row.shownWidthValue - 4
        rightPadding: 4
        height: row.heightCell
        // Placed by its own y, not by anchors switched with the layout (see
        // Enum/Param).
        anchors.verticalCenter: undefined
        y: row.stacked ? 0 : (row.height - height) / 2
        fontShift: row.fontShift
    }
    CText.Value {
        id: valueText

        text: row.param.value
        width: row.shownWidthValue
        height: row.heightCell
        anchors.verticalCenter: undefined
        y: row.stacked ? row.heightCell : (row.height - height) / 2
        fontShift: row.fontShift
    }
}
