import QtQuick
import "../../../Components" as C

// The explanation of a step: bold, left-aligned, as many lines as it needs.
C.Text {
    anchors.top: parent.top
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.leftMargin: 2
    anchors.rightMargin: 2
    horizontalAlignment: Text.AlignLeft
    font.bold: true
    fontShift: 2
    maximumLineCount: undefined
}
