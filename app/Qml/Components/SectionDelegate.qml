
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
        anchors.fill: parent
        // Made outside a list (a test, the gallery) it has no section.
        text: typeof section === "string" ? section : ""
        color: header.modelColorGeneral.primary
        font.bold: true
    }
}
