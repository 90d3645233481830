
import QtQuick
import "." as C

// The header line of a section in a grouped list (a ListView's
// section.delegate). It reads the view's context property `section`: a
// header that the view reuses for another section gets the new one only
// there, a declared property would keep the section it was made for.
Rectangle {
    id: header

    readonly property var modelStyle: root.modelStyle
    readonly property var modelColorGeneral: modelStyle.color.general

    implicitWidth: parent ? parent.width : 0
    implicitHeight: modelStyle.size.height.cell
    color: modelColorGeneral.secondary

    C.Text {
        id: title

        anchors.fill: parent
        // Made outside a list (a test, the gallery) it has no section.
        text: typeof section === "string" ? section : ""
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
