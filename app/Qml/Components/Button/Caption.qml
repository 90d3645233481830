import QtQuick
import ".." as C
import "../Text" as CText

// The caption of a button that may be too narrow for its text: the text
// breaks at word boundaries into lines (two of the button's own size fit
// its height), and where they do not fit the button, or a word is wider
// than the button, the whole caption shrinks until they do, down to
// `minimumPointSize` (a high button may then hold more lines). A caption
// that fits is drawn as the button's own caption would be. The captions of
// a row of buttons (`sizes`) are all drawn at the size the most crowded of
// them needs. The button's width is its own, never its caption's.
C.Text {
    id: caption

    required property var button
    property CText.SizeGroup sizes: null
    // The least width of the button that shows the caption whole: its
    // longest word at the smallest size, and room for each of its lines
    // to break once, with the button's padding.
    readonly property real leastWidth: widest() + button.leftPadding + button.rightPadding
    // The size at which the caption fits its button on its own, measured
    // by its member of the group.
    readonly property real fittingPointSize: member.fittingPointSize
    readonly property CText.SizeMember member: CText.SizeMember {
        of: caption
        group: caption.sizes
        pointSize: caption.button.font.pointSize
        floor: caption.minimumPointSize
        roomWidth: caption.button.availableWidth
        roomHeight: caption.button.availableHeight
    }

    function widest() {
        if (least.font.pointSize <= 0)
            return 0
        let most = 0
        for (const line of text.split("\n")) {
            most = Math.max(most, 0.6 * least.advanceWidth(line))
            for (const word of line.split(/\s+/))
                most = Math.max(most, least.advanceWidth(word))
        }
        return Math.ceil(most) + 1
    }

    text: button.text
    font.pointSize: {
        const own = fittingPointSize > 0 ? fittingPointSize : button.font.pointSize
        return sizes && sizes.pointSize > 0 ? Math.min(own, sizes.pointSize) : own
    }
    font.weight: button.font.weight
    font.capitalization: button.font.capitalization
    maximumLineCount: 4
    wrapMode: Text.WordWrap
    minimumPointSize: Math.min(9, button.font.pointSize)
    lineHeightMode: Text.ProportionalHeight
    lineHeight: Math.min(1, button.availableHeight / 2 / own.height)

    FontMetrics {
        id: own
        font: caption.button.font
    }

    FontMetrics {
        id: least
        font.family: caption.font.family
        font.weight: caption.font.weight
        font.capitalization: caption.font.capitalization
        font.pointSize: caption.minimumPointSize
    }
}
