import QtQuick
import ".." as C

// The text of a selectable list row: white and bold on the row's selection
// colour, black otherwise.
C.Text {
    required property bool selected

    height: parent ? parent.height : 0
    anchors.leftMargin: 2
    anchors.rightMargin: 2
    font.bold: selected
    fontShift: selected ? 2 : 0
    color: selected ? "white" : "black"
}
