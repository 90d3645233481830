import QtQuick
import "." as CPosition

// One part of a coordinate (degrees, minutes or seconds): its edit field,
// which the user places as the part's child at the part's left edge,
// `fieldWidth` wide, and the unit sign 2 right of the field, `signTop` below
// its top. The part is as wide as field, gap and sign, and as high as its
// parent. With `unitFades` the sign turns grey while the part is disabled.
Item {
    id: part

    required property string unit
    required property real fieldWidth
    property real signTop: 6
    property bool unitFades: false

    implicitWidth: fieldWidth + 2 + sign.width
    implicitHeight: parent ? parent.height : 0

    CPosition.Sign {
        id: sign

        x: part.fieldWidth + 2
        y: part.signTop
        text: part.unit
        color: part.unitFades && !enabled ? root.modelStyle.color.disable.primary : "black"
    }
}
