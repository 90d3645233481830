import QtQuick
import "../../../TextField" as CTextField
import "." as CPositionGeoRow

// The whole degrees of a coordinate, without sign.
Item {
    id: part

    required property var coord

    height: parent ? parent.height : 0
    width: field.width + 2 + sign.width

    CTextField.Accepted2 {
        id: field

        width: 36
        value: part.coord.degree
        validator: IntValidator {}
        onSetValue: part.coord.degree = parseInt(text)
    }

    CPositionGeoRow.Sign {
        id: sign

        anchors.top: field.top
        text: "\u00b0"
    }
}
