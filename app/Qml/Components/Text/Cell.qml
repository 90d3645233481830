import QtQuick
import ".." as C

// A text filling one row cell: the parent's width, one cell high,
// vertically centred in the parent (as the row of a list it stays where the
// list places it). While the text is held to two lines, a line takes at most
// half the cell, so that two lines always fit the cell (a text given more
// lines keeps its font's own line height).
//
// A cell that `shrinks` (the program's own names and column titles) keeps
// its words whole: a text that needs more than two lines of its size, or a
// word wider than the cell, makes the font smaller, down to three points
// below the label size, in up to three lines rather than lose its end or
// break inside a word. Device texts do not shrink; they end in an ellipsis.
// No cell breaks a line inside a word: a line breaks between words only,
// and a text with a word wider than its line (a port line, an address, a
// serial number or a file name, whose fields no blank parts) stands on one
// line and ends in an ellipsis, instead of reading as another value over
// two lines or running past both edges of the cell.
//
// A cell that `wraps` takes as many lines as its text needs and is as high
// as they are (the rows that grow with their texts); one that also shrinks
// makes its font smaller where a word is wider than the cell, down to three
// points below the label size.
//
// A cell of a size group (`sizes`, the titles of one table header) is drawn
// at the group's size: the smallest that any of its titles fits at, within
// the floor above.
C.Text {
    id: cell

    property bool shrinks: false
    property bool wraps: false
    // The size of the text on its own.
    property real pointSize: modelSize.text.label + fontShift
    property SizeGroup sizes: null
    // The size at which the text fits its cell on its own (0 outside a
    // group), measured by its member of the group.
    readonly property real fittingPointSize: member.fittingPointSize
    readonly property SizeMember member: SizeMember {
        of: cell
        group: cell.sizes
        measures: cell.sizes !== null && cell.fitting
        pointSize: cell.pointSize
        floor: Math.min(cell.pointSize, cell.modelSize.text.label - 3)
    }
    readonly property bool fitting: shrinks && maximumLineCount <= 3
    readonly property bool wordFitting: shrinks && wraps
    // The width of the text on one line at its size, and the least width
    // that shows it whole: its longest word, at the smallest size for a
    // cell that shrinks, which also keeps to two lines of that size (with
    // room for where the lines break). Both with the padding; the rows
    // split their width by them (Columns.js).
    readonly property real naturalWidth: widest(metrics, text.split("\n")) + leftPadding + rightPadding
    readonly property real leastWidth: Math.max(widest(least, text.split(/\s+/)),
                                                fitting ? widest(least, text.split("\n")) * 0.65 : 0)
                                       + leftPadding + rightPadding

    function widest(measure, parts) {
        if (measure.font.pointSize <= 0)
            return 0
        let most = 0
        for (const part of parts)
            most = Math.max(most, Math.ceil(measure.advanceWidth(part)) + 1)
        return most
    }

    width: parent ? parent.width : 0
    // The size of its own: a cell that wraps and shrinks makes its longest
    // word fit the cell; a cell of a size group takes the group's size where
    // that is smaller.
    readonly property real ownPointSize: wordFitting && widest(metrics, text.split(/\s+/)) > 0
                    ? Math.max(minimumPointSize, Math.min(pointSize, Math.floor(
                          10 * pointSize * (width - leftPadding - rightPadding) / widest(metrics, text.split(/\s+/))) / 10))
                    : pointSize
    font.pointSize: sizes && sizes.pointSize > 0 ? Math.min(ownPointSize, sizes.pointSize) : ownPointSize
    height: wraps ? undefined : modelSize.height.cell
    anchors.verticalCenter: parent && !ListView.view ? parent.verticalCenter : undefined
    maximumLineCount: wraps ? undefined : shrinks ? 3 : 2
    wrapMode: !shrinks && widest(metrics, text.split(/\s+/)) > width - leftPadding - rightPadding
              ? Text.NoWrap : Text.WordWrap
    fontSizeMode: fitting ? Text.Fit : Text.FixedSize
    minimumPointSize: Math.min(wordFitting ? pointSize : font.pointSize, modelSize.text.label - 3)
    lineHeightMode: fitting || maximumLineCount > 2 ? Text.ProportionalHeight : Text.FixedHeight
    lineHeight: fitting ? (height > 0 ? Math.min(1, height / 2 / metrics.height) : 1)
                        : maximumLineCount <= 2
                          ? Math.max(0.8 * metrics.height, Math.min(metrics.height, height / maximumLineCount)) : 1

    // The text at its full size (the size a cell that fits its words
    // starts from).
    FontMetrics {
        id: metrics
        font: cell.wordFitting ? Qt.font({ family: cell.font.family, bold: cell.font.bold, pointSize: cell.pointSize })
                               : cell.font
    }

    FontMetrics {
        id: least
        font.family: cell.font.family
        font.bold: cell.font.bold
        font.pointSize: cell.fitting || cell.wordFitting ? cell.minimumPointSize : cell.font.pointSize
    }
}
