import QtQuick as Q

// The base text of every view: style size plus `fontShift`, centred both
// ways, at most two lines, elided at the right, grey while disabled. Texts
// are shown as plain text, never as markup.
Q.Text {
    readonly property var modelStyle: root.modelStyle
    readonly property var modelSize: modelStyle.size
    property int fontShift: 0

    horizontalAlignment: Q.Text.AlignHCenter
    verticalAlignment: Q.Text.AlignVCenter
    font.pointSize: modelSize.text.label + fontShift
    wrapMode: Q.Text.WrapAtWordBoundaryOrAnywhere
    maximumLineCount: 2
    elide: Q.Text.ElideRight
    textFormat: Q.Text.PlainText
    color: enabled ? styleColor : modelStyle.color.disable.primary
}
