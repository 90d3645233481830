import QtQuick
import "../../../../../../../Components/Position" as CPosition

// The minutes of a coordinate: any whole number, written as typed.
CPosition.CommittedPart {
    id: part

    required property var coord

    unit: "'"
    fieldWidth: 30
    value: part.coord.minute
    validator: IntValidator {}
    onCommitted: (text) => part.coord.minute = text
}
