import QtQuick
import "../TextField" as CTextField
import "." as CPosition

// A coordinate part whose field, as high as the part, shows `value` and
// hands every finished edit that differs from it to `committed`.
CPosition.Part {
    id: part

    required property string value
    property alias validator: field.validator

    signal committed(string text)

    fittingPointSize: field.fittingPointSize

    CTextField.Accepted {
        id: field

        width: part.shownFieldWidth
        shrinks: true
        shrunkPointSize: part.pointSize
        height: part.height
        value: part.value
        onSetValue: part.committed(text)
    }
}
