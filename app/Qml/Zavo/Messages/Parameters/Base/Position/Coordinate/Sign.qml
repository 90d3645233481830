import "../../../../../../Components/Position" as CPosition

// The unit sign after a coordinate field.
CPosition.Sign {}
