import QtQuick
import "." as CText

// A read-only parameter row: `param.name` at the left, `param.value` at the
// right, one cell high, the name centred on the value. `nameText` and
// `valueText` let a variant lay the row out otherwise (see ParamDynHgt).
Item {
    id: row

    required property var param
    property real widthValue: width * 0.3
    property real widthName: width - widthValue
    property int fontShift: 0
    property alias nameText: nameText
    property alias valueText: valueText

    implicitWidth: parent ? parent.width : 0
    implicitHeight: root.modelStyle.size.height.cell

    CText.Name {
        id: nameText
        text: row.param.name
        width: row.widthName
        fontShift: row.fontShift
        anchors.verticalCenter: valueText.verticalCenter
    }
    CText.Value {
        id: valueText
        text: row.param.value
        width: row.widthValue
        fontShift: row.fontShift
    }
}
