import QtQuick
import "../.." as CPosition

// The unit sign after a coordinate field, grey while disabled; its user
// sets the text and anchors its top to the field's top.
CPosition.Sign {
    anchors.topMargin: 6
    anchors.right: parent ? parent.right : undefined
    color: enabled ? "black" : root.modelStyle.color.disable.primary
}
