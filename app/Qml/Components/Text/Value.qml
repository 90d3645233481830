import QtQuick
import "." as CText

// The right-hand value column of a parameter row.
CText.Cell {
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: 2
    horizontalAlignment: Text.AlignRight
}
