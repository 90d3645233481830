import QtQuick
import "../../../TextField" as CTextField
import "../.." as CPosition

// The seconds of a coordinate, shown with six decimals.
CPosition.Part {
    id: part

    required property var coord

    unit: "\""
    fieldWidth: 90
    unitFades: true
    fittingPointSize: field.fittingPointSize

    CTextField.Accepted2 {
        id: field

        width: part.shownFieldWidth
        shrinks: true
        shrunkPointSize: part.pointSize
        value: part.coord.second.toFixed(6)
        validator: DoubleValidator {
            locale: "en_US"
            decimals: 6
        }
        onSetValue: part.coord.second = Number(text)
    }
}
