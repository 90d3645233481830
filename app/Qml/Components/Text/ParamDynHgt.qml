import QtQuick
import "." as CText

// A read-only parameter row whose name and value wrap over as many lines as
// they need; the row is as high as the taller of the two.
Item {
    id: row

    required property var param
    property real widthValue: width * 0.3
    property real widthName: width - widthValue
    property int paddingWidth: 2
    property int paddingHeight: 6
    property int fontShift: 0
    property bool fontBold: false

    implicitWidth: parent ? parent.width : 0
    height: Math.max(nameText.height, valueText.height)

    CText.Name {
        id: nameText
        text: row.param.name
        width: row.widthName
        wraps: true
        padding: row.paddingHeight
        leftPadding: row.paddingWidth
        rightPadding: leftPadding
        font.bold: row.fontBold
        fontShift: row.fontShift
        anchors.verticalCenter: valueText.verticalCenter
    }
    CText.Value {
        id: valueText
        text: row.param.value
        width: row.widthValue
        wraps: true
        padding: row.paddingHeight
        leftPadding: row.paddingWidth
        rightPadding: leftPadding
        font.bold: row.fontBold
        fontShift: row.fontShift
    }
}
