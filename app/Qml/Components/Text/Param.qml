import QtQuick
import "." as CText
import "Columns.js" as Columns

// A read-only parameter row: `param.name` at the left, `param.value` at the
// right, one cell high. The value column is `widthValue` wide while both
// texts fit their lines; else the name gives way to the value (Columns.js).
Item {
    id: row

    required property var param
    property real widthValue: width * 0.3
    readonly property real shownWidthValue: Columns.valueWidth(width - 4, widthValue, nameText, valueText)
    property int fontShift: 0

    implicitWidth: parent ? parent.width : 0
    implicitHeight: root.modelStyle.size.height.cell

    CText.Name {
        id: nameText

        text: row.param.name
        width: row.width - row.shownWidthValue - 4
        fontShift: row.fontShift
    }
    CText.Value {
        id: valueText

        text: row.param.value
        width: row.shownWidthValue
        fontShift: row.fontShift
    }
}
