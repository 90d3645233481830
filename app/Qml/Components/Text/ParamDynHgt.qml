import QtQuick
import "." as CText
import "Columns.js" as Columns

// A read-only parameter row whose name and value wrap over as many lines as
// they need; the row is as high as the taller of the two. The value column
// is `widthValue` wide while both texts fit their lines; else the name gives
// way to the value (Columns.js).
Item {
    id: row

    required property var param
    property real widthValue: width * 0.3
    readonly property real shownWidthValue: Columns.valueWidth(width - 4, widthValue, nameText, valueText)
    property int paddingWidth: 2
    property int paddingHeight: 6
    property int fontShift: 0
    property bool fontBold: false

    implicitWidth: parent ? parent.width : 0
    height: Math.max(nameText.height, valueText.height)

    CText.Name {
        id: nameText
        text: row.param.name
        width: row.width - row.shownWidthValue - 4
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
        width: row.shownWidthValue
        wraps: true
        padding: row.paddingHeight
        leftPadding: row.paddingWidth
        rightPadding: leftPadding
        font.bold: row.fontBold
        fontShift: row.fontShift
    }
}
