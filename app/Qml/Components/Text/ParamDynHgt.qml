import QtQuick
import "." as CText

// A read-only parameter row whose name and value wrap over as many lines as
// they need; the row is as high as the taller of the two.
CText.Param {
    id: row

    property int paddingWidth: 2
    property int paddingHeight: 6
    property bool fontBold: false

    height: Math.max(nameText.height, valueText.height)

    nameText.height: undefined
    nameText.maximumLineCount: undefined
    nameText.padding: row.paddingHeight
    nameText.leftPadding: row.paddingWidth
    nameText.rightPadding: row.paddingWidth
    nameText.font.bold: row.fontBold

    valueText.height: undefined
    valueText.maximumLineCount: undefined
    valueText.padding: row.paddingHeight
    valueText.leftPadding: row.paddingWidth
    valueText.rightPadding: row.paddingWidth
    valueText.font.bold: row.fontBold
}
