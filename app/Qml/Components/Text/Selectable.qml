import QtQuick
import ".." as C

// The text of a selectable list row: white and bold on the row's selection
// colour, black otherwise. Two lines of the label size fit the row; a
// selected text, drawn larger, shrinks back towards the label size where
// the row is too small for it.
C.Text {
    id: selectable

    required property bool selected

    height: parent ? parent.height : 0
    anchors.leftMargin: 2
    anchors.rightMargin: 2
    font.bold: selected
    fontShift: selected ? 2 : 0
    color: selected ? "white" : "black"
    fontSizeMode: selected ? Text.Fit : Text.FixedSize
    minimumPointSize: Math.min(font.pointSize, modelSize.text.label)
    lineHeightMode: maximumLineCount <= 2 && height > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: maximumLineCount <= 2 && height > 0 ? Math.min(metrics.height, height / maximumLineCount) : 1

    // A line of the label size.
    FontMetrics {
        id: metrics
        font.family: selectable.font.family
        font.bold: selectable.font.bold
        font.pointSize: selectable.modelSize.text.label
    }
}
