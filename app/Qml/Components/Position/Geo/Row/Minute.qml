import QtQuick
import "../../../TextField" as CTextField
import "../.." as CPosition

// The whole minutes of a coordinate.
CPosition.Part {
    id: part

    required property var coord

    unit: "'"
    fieldWidth: 30
    unitFades: true
    fittingPointSize: field.fittingPointSize

    CTextField.Accepted2 {
        id: field

        width: part.shownFieldWidth
        shrinks: true
        shrunkPointSize: part.pointSize
        value: part.coord.minute
        validator: IntValidator {}
        onSetValue: part.coord.minute = parseInt(text)
    }
}
