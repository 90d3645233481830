import QtQuick
import "../../../TextField" as CTextField
import "../.." as CPosition

// The whole degrees of a coordinate, without sign.
CPosition.Part {
    id: part

    required property var coord

    unit: "\u00b0"
    fieldWidth: 36
    unitFades: true
    fittingPointSize: field.fittingPointSize

    CTextField.Accepted2 {
        id: field

        width: part.shownFieldWidth
        shrinks: true
        shrunkPointSize: part.pointSize
        value: part.coord.degree
        validator: IntValidator {}
        onSetValue: part.coord.degree = parseInt(text)
    }
}
