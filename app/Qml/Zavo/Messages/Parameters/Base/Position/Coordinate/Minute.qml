import "../../../../../../Components/Position" as CPosition

// The minutes of a coordinate, with the minute sign.
CPosition.HeldPart {
    width: fieldWidth + 10 + 4
    unit: "'"
    fieldWidth: 26
    inputMask: "00"
}
