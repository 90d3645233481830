import QtQuick

// A hidden copy of a text at the text's own size that finds the size at
// which the text fits its room (its `fontInfo` once fitted): for a text
// that is drawn at the size of its group (SizeGroup), or at a size it works
// out before it is drawn. A line takes at most `1 / lines` of the height,
// in proportion to the font's own line. Its room is the text's own unless
// its owner gives another (a caption's is its button's, which does not
// follow the caption's size).
Text {
    id: copy

    required property Text of
    required property real pointSize
    required property real floor
    property int lines: 2
    // The size found, or `pointSize` itself where the text fits at it (the
    // font's own size then reads a little off, rounded to whole pixels).
    readonly property real fitted: text === "" || width <= 0 ? 0 : found
    // Taken once the layout has told its font, not read in a binding nor
    // in the middle of a layout: reading the font may lay the text out
    // again, and the size found resizes what measures it. Until then the
    // text is taken to fit at its own size.
    property real found: pointSize

    function find() {
        const info = fontInfo
        if (info.pointSize <= 0)
            return 0
        const unshrunk = Math.round(pointSize * info.pixelSize / info.pointSize)
        return info.pixelSize >= unshrunk ? pointSize : Math.min(pointSize, info.pointSize)
    }

    onFontInfoChanged: taking.restart()
    onPointSizeChanged: taking.restart()
    Component.onCompleted: taking.restart()

    visible: false
    width: of.width
    height: of.height
    text: of.text
    leftPadding: of.leftPadding
    rightPadding: of.rightPadding
    topPadding: of.topPadding
    bottomPadding: of.bottomPadding
    font.family: of.font.family
    font.bold: of.font.bold
    font.weight: of.font.weight
    font.capitalization: of.font.capitalization
    font.pointSize: pointSize
    wrapMode: of.wrapMode
    maximumLineCount: of.maximumLineCount
    elide: of.elide
    textFormat: Text.PlainText
    fontSizeMode: Text.Fit
    minimumPointSize: floor
    lineHeightMode: Text.ProportionalHeight
    lineHeight: height > 0 ? Math.min(1, height / lines / metrics.height) : 1

    // Takes the size once the layout has settled; it goes with the copy.
    Timer {
        id: taking

        interval: 0
        onTriggered: copy.found = copy.find()
    }

    FontMetrics {
        id: metrics
        font: copy.font
    }
}
