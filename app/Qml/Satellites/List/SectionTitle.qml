import QtQuick
import "../../Components" as C

// The title line of a system's section in a satellite table: the system's
// title, whole, from the table's left edge across its width, over the
// column names. (Over the icon column alone the longer system names are
// cut.)
C.Text {
    anchors.left: parent.left
    anchors.leftMargin: 4
    anchors.right: parent.right
    anchors.top: parent.top
    horizontalAlignment: Text.AlignLeft
    maximumLineCount: 1
    font.bold: true
    font.pointSize: 11
    color: modelStyle.color.general.primary
}
