import QtQuick
import "." as CPosition

// One part of a coordinate (degrees, minutes or seconds): its edit field,
// which the user places as the part's child at the part's left edge,
// `shownFieldWidth` wide, and the unit sign 2 right of the field, `signTop`
// below its top. The field is `fieldWidth` wide, or its `fit` share of that
// where the row gives its parts less room than they ask (its text then
// shrinks to show the whole number). The field tells the size its number
// fits at (`fittingPointSize`); the row shows the numbers of all its parts at
// one size (`pointSize`, the smallest of theirs). The part is as wide as
// field, gap and sign, and as high as its parent. With `unitFades` the sign
// turns grey while the part is disabled.
Item {
    id: part

    required property string unit
    required property real fieldWidth
    property real fit: 1
    readonly property real shownFieldWidth: fieldWidth * fit
    property real fittingPointSize: 0
    property real pointSize: fittingPointSize
    property real signTop: 6
    property bool unitFades: false

    implicitWidth: shownFieldWidth + 2 + sign.width
    implicitHeight: parent ? parent.height : 0

    CPosition.Sign {
        id: sign

        x: part.shownFieldWidth + 2
        y: part.signTop
        text: part.unit
        color: part.unitFades && !enabled ? root.modelStyle.color.disable.primary : "black"
    }
}
