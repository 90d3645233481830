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

    CTextField.Accepted2 {
        width: part.shownFieldWidth
        shrinks: true
        value: part.coord.minute
        validator: IntValidator {}
        onSetValue: part.coord.minute = parseInt(text)
    }
}
