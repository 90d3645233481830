import QtQuick
import "." as CText

// The left-hand name column of a parameter row; it shrinks rather than cut
// (see Cell).
CText.Cell {
    anchors.left: parent ? parent.left : undefined
    anchors.leftMargin: 2
    horizontalAlignment: Text.AlignLeft
    shrinks: true
}
