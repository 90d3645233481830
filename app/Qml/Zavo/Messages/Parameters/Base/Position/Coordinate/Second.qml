import "../../../../../../Components/Position" as CPosition

// The seconds of a coordinate, with the second sign; the row gives the
// field's width.
CPosition.HeldPart {
    width: fieldWidth + 10
    unit: '"'
    fieldWidth: 0
    inputMask: "00.000"
}
