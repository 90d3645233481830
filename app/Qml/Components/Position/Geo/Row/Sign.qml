import QtQuick

// The unit sign after a coordinate field; its user sets the text and
// anchors its top to the field's top.
Text {
    width: 10
    anchors.topMargin: 6
    anchors.right: parent ? parent.right : undefined
    textFormat: Text.PlainText
    color: enabled ? "black" : root.modelStyle.color.disable.primary
}
