import "../../../../../../../Components/Position" as CPosition

// The degrees of a coordinate: a whole number within the row's bounds,
// written as typed.
CPosition.CommittedPart {
    id: part

    required property var coord
    required property var degreeValidator

    unit: "\u00b0"
    fieldWidth: 36
    value: part.coord.degree
    validator: part.degreeValidator
    onCommitted: (text) => part.coord.degree = text
}
