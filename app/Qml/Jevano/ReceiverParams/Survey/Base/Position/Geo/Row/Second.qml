import "../../../../../../../Components/Position" as CPosition

// The seconds of a coordinate: any text, written as typed.
CPosition.CommittedPart {
    id: part

    required property var coord

    unit: "\""
    fieldWidth: 90
    value: part.coord.second
    onCommitted: (text) => part.coord.second = text
}
