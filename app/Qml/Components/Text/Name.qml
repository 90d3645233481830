import QtQuick
import "." as CText

// The left-hand name column of a parameter row.
CText.Cell {
    anchors.left: parent ? parent.left : undefined
    anchors.leftMargin: 2
    horizontalAlignment: Text.AlignLeft
}
