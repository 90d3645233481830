import QtQuick
import ".." as C

// A text filling one row cell: the parent's width, one cell high,
// vertically centred in the parent (as the row of a list it stays where the
// list places it). While the text is held to two lines, a line takes at most
// half the cell, so that two lines always fit the cell (a text given more
// lines keeps its font's own line height).
C.Text {
    id: cell

    width: parent ? parent.width : 0
    height: modelSize.height.cell
    anchors.verticalCenter: parent && !ListView.view ? parent.verticalCenter : undefined
    lineHeightMode: maximumLineCount <= 2 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: maximumLineCount <= 2
                ? Math.max(0.8 * metrics.height, Math.min(metrics.height, height / maximumLineCount)) : 1

    FontMetrics {
        id: metrics
        font: cell.font
    }
}
