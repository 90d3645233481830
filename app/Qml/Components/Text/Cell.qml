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
// and a text with a word wider than its line (an address, a serial number
// or a file name) stands on one line and ends in an ellipsis, instead of
// reading as another value over two lines or running past both edges of
// the cell.
//
// A cell given a device `line` of fields that commas part (a port line: a
// field may hold a blank, as the type "NTRIP CLIENT" does, but no blank
// stands beside a comma) shows it whole on one line where it fits, else
// broken after a comma, between two fields, onto a second line. Where a
// field is too wide for that, the widest one (a port line's host) is cut in
// its middle, as little as the two lines need, so that the fields around it
// (the port number, the state) stay readable; the cell is then `shortened`.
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
    // A device line of fields, shown as laid out above (in place of `text`).
    property string line: ""
    readonly property var laidOut: fieldsOf(line, width - leftPadding - rightPadding, metrics.font)
    readonly property bool shortened: laidOut.shortened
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

    // `line` in at most two lines of `room` broken after commas, its widest
    // field cut in its middle where the lines need it: { text, shortened }.
    // Text that reads as words (a blank beside a comma or at an end:
    // "P1: 115200, 8N1") is broken at a blank (wordsOf). A line that fits,
    // one with line breaks of its own, and one that cannot be laid out so
    // stay as they are.
    function fieldsOf(line, room, font) {
        const whole = { text: line, shortened: false }
        const advance = part => Math.ceil(metrics.advanceWidth(part)) + 1
        const words = /(^|,)\s|\s(,|$)/
        if (line === "" || room <= 0 || font.pointSize <= 0 || /[\r\n]/.test(line) || advance(line) <= room)
            return whole
        if (words.test(line))
            return { text: wordsOf(line, room, advance), shortened: false }
        const fields = line.split(",")
        if (fields.length < 2)
            return whole
        // The fields with their commas, laid on a first line as far as
        // they go and the rest on a second one; null where they need more.
        const twoLines = pieces => {
            let first = ""
            let i = 0
            while (i < pieces.length && advance(first + pieces[i]) <= room)
                first += pieces[i++]
            const second = pieces.slice(i).join("")
            if (i === 0 || advance(second) > room)
                return null
            return second === "" ? first : first + "\n" + second
        }
        const pieces = fields.map((field, i) => i < fields.length - 1 ? field + "," : field)
        const broken = twoLines(pieces)
        if (broken !== null)
            return { text: broken, shortened: false }
        let at = 0
        for (let i = 1; i < fields.length; ++i) {
            if (advance(fields[i]) > advance(fields[at]))
                at = i
        }
        const cutTo = width => {
            const cut = pieces.slice()
            cut[at] = metrics.elidedText(fields[at], Qt.ElideMiddle, width) + (at < fields.length - 1 ? "," : "")
            return twoLines(cut)
        }
        // The widest cut that the two lines hold.
        let fits = null
        let low = 0
        let high = advance(fields[at])
        while (high - low > 1) {
            const mid = Math.floor((low + high) / 2)
            const laid = cutTo(mid)
            if (laid !== null) {
                fits = laid
                low = mid
            } else {
                high = mid
            }
        }
        return fits !== null && fits.indexOf("\u2026") >= 0 ? { text: fits, shortened: true } : whole
    }

    // `line` of words broken at its last blank that leaves the first line
    // within `room`, the rest on the second line (where it ends in an
    // ellipsis when it is longer still): a word wrap of its own would also
    // break after a "/" or a "-", inside a value ("RTS/" "CTS"). A line whose
    // first word alone is too wide stays as it is.
    function wordsOf(line, room, advance) {
        for (let at = line.lastIndexOf(" "); at > 0; at = line.lastIndexOf(" ", at - 1)) {
            const first = line.substring(0, at).replace(/ +$/, "")
            if (first !== "" && advance(first) <= room)
                return first + "\n" + line.substring(at + 1).replace(/^ +/, "")
        }
        return line
    }

    function widest(measure, parts) {
        if (measure.font.pointSize <= 0)
            return 0
        let most = 0
        for (const part of parts)
            most = Math.max(most, Math.ceil(measure.advanceWidth(part)) + 1)
        return most
    }

    width: parent ? parent.width : 0
    text: laidOut.text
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
