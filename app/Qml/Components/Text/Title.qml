import QtQuick
import "." as CText

// A bold cell text in the primary colour that can explain itself in a
// hover tool tip.
CText.Cell {
    id: title

    property string toolTipHeader: ""
    property string toolTipBody: ""

    font.bold: true
    color: modelStyle.color.general.primary
    shrinks: true

    CText.ToolTip {
        header: title.toolTipHeader
        body: title.toolTipBody
    }
}
