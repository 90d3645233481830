import QtQuick
import "../../../TextField" as CTextField
import "." as CPositionGeoRow

// The whole minutes of a coordinate.
Item {
    id: part

    required property var coord

    height: parent ? parent.height : 0
    width: field.width + 2 + sign.width

    CTextField.Accepted2 {
        id: field

        width: 30
        value: part.coord.minute
        validator: IntValidator {}
        onSetValue: part.coord.minute = parseInt(text)
    }

    CPositionGeoRow.Sign {
        id: sign

        anchors.top: field.top
        text: "'"
    }
}
