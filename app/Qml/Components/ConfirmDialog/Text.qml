import QtQuick as Q

// The question of a confirmation dialog: centred, wrapped and elided,
// `fontShift` points above the label size.
Q.Text {
    readonly property var modelStyle: root.modelStyle
    readonly property var modelSize: modelStyle.size
    property int fontShift: 2

    height: 40
    horizontalAlignment: Q.Text.AlignHCenter
    verticalAlignment: Q.Text.AlignVCenter
    font.pointSize: modelSize.text.label + fontShift
    wrapMode: Q.Text.WrapAtWordBoundaryOrAnywhere
    elide: Q.Text.ElideRight
    textFormat: Q.Text.PlainText
}
