import QtQuick
import "../Text" as CText

// A row of buttons (RowButton) of one width across the row, their captions
// drawn at one size: the size that the most crowded caption needs. Where a
// caption's longest word would not fit its button even at the smallest
// size, the buttons take two lines (or more) of wider buttons, so that
// every caption shows whole.
Grid {
    id: row

    // The most buttons on one line, where their captions allow.
    property int most: visibleChildren.length
    readonly property CText.SizeGroup sizes: CText.SizeGroup {}
    readonly property real widthButton: (width - (columns - 1) * columnSpacing) / Math.max(1, columns)

    // The fewest lines whose buttons show every caption whole.
    function fittingColumns() {
        let least = 0
        for (let i = 0; i < visibleChildren.length; ++i) {
            const caption = visibleChildren[i].contentItem
            if (caption && caption.leastWidth !== undefined)
                least = Math.max(least, caption.leastWidth)
        }
        let columns = Math.max(1, Math.min(most, visibleChildren.length))
        while (columns > 1 && (width - (columns - 1) * columnSpacing) / columns < least)
            --columns
        return columns
    }

    spacing: 4
    // Given, so that the buttons' width can count them.
    rowSpacing: spacing
    columnSpacing: spacing
    columns: fittingColumns()
}
