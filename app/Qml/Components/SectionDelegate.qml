import QtQuick
import "." as C

// The header line of a section in a grouped list (a ListView's
// section.delegate).
Rectangle {
    id: header

    required property var section
    readonly property var modelStyle: root.modelStyle
    readonly property var modelColorGeneral: modelStyle.color.general

    implicitWidth: parent ? parent.width : 0
    implicitHeight: modelStyle.size.height.cell
    color: modelColorGeneral.secondary

    C.Text {
        id: title

        anchors.fill: parent
        text: header.section
        color: header.modelColorGeneral.primary
        font.bold: true
        // Two lines fit the header line, as in a cell.
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.max(0.8 * metrics.height, Math.min(metrics.height, height / 2))

        FontMetrics {
            id: metrics
            font: title.font
        }
    }
}
