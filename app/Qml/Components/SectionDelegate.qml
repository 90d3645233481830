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
        anchors.fill: parent
        text: header.section
        color: header.modelColorGeneral.primary
        font.bold: true
    }
}
