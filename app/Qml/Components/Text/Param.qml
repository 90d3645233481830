import QtQuick
import "." as CText

// A read-only parameter row: `param.name` at the left, `param.value` at the
// right, one cell high.
Item {
    id: row

    required property var param
    property real widthValue: width * 0.3
    property real widthName: width - widthValue
    property int fontShift: 0

    implicitWidth: parent ? parent.width : 0
    implicitHeight: root.modelStyle.size.height.cell

    CText.Name {
        text: row.param.name
        width: row.widthName
        fontShift: row.fontShift
    }
    CText.Value {
        text: row.param.value
        width: row.widthValue
        fontShift: row.fontShift
    }
}
