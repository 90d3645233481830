import QtQuick
import "../../../TextField" as CTextField
import "." as CPositionGeoRow

// The seconds of a coordinate, shown with six decimals.
Item {
    id: part

    required property var coord

    height: parent ? parent.height : 0
    width: field.width + 2 + sign.width

    CTextField.Accepted2 {
        id: field

        width: 90
        value: part.coord.second.toFixed(6)
        validator: DoubleValidator {
            locale: "en_US"
            decimals: 6
        }
        onSetValue: part.coord.second = Number(text)
    }

    CPositionGeoRow.Sign {
        id: sign

        anchors.top: field.top
        text: "\""
    }
}
