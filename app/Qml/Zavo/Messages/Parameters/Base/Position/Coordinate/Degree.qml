import "../../../../../../Components/Position" as CPosition

// The degrees of a coordinate, with the degree sign.
CPosition.HeldPart {
    required inputMask

    width: fieldWidth + 10 + 4
    unit: "\u00b0"
    fieldWidth: 30
}
