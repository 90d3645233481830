import QtQuick
import "." as CText
import "Columns.js" as Columns

// A read-only parameter row whose name and value wrap over as many lines as
// they need; the row is as high as the taller of the two. The value column
// is `widthValue` wide while both texts fit their lines; else the name gives
// way to the value (Columns.js). Where a word of the value (an address, a
// serial number) does not fit beside the name at its least, the name stands
// above the value, which has the row's width.
Item {
    id: row

    required property var param
    property real widthValue: width * 0.3
    readonly property bool stacked: width - 4 - nameText.leastWidth < valueText.leastWidth
    readonly property real shownWidthValue: stacked ? width - 4 : Columns.valueWidth(width - 4, widthValue, nameText, valueText)
    property int paddingWidth: 2
    property int paddingHeight: 6
    property int fontShift: 0
    property bool fontBold: false

    implicitWidth: parent ? parent.width : 0
    height: stacked ? nameText.height + valueText.height : Math.max(nameText.height, valueText.height)

    CText.Name {
        id: nameText
        text: row.param.name
        width: row.stacked ? row.width - 4 : row.width - row.shownWidthValue - 4
        wraps: true
        padding: row.paddingHeight
        leftPadding: row.paddingWidth
        rightPadding: leftPadding
        font.bold: row.fontBold
        fontShift: row.fontShift
        // Placed by its own y, not by anchors switched with the layout (see
        // Enum/Param).
        anchors.verticalCenter: undefined
        y: row.stacked ? 0 : valueText.y + (valueText.height - height) / 2
    }
    CText.Value {
        id: valueText
        text: row.param.value
        width: row.shownWidthValue
        anchors.verticalCenter: undefined
        y: row.stacked ? nameText.height : (row.height - height) / 2
        wraps: true
        padding: row.paddingHeight
        leftPadding: row.paddingWidth
        rightPadding: leftPadding
        font.bold: row.fontBold
        fontShift: row.fontShift
    }
}
