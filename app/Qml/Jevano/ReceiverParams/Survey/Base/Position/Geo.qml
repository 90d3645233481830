import QtQuick
import "../../../../../Components/TextField" as CTextField
import "Geo" as VGeo

// A position as latitude and longitude in degrees, minutes, seconds and
// hemisphere, and altitude.
Item {
    id: block

    required property var geo
    required property var stack

    width: parent ? parent.width : 0
    height: altitude.y + altitude.height

    VGeo.Row {
        id: latitude

        name: qsTr("Latitude")
        coord: block.geo.lat
        stack: block.stack
        degreeValidator: IntValidator {
            bottom: -90
            top: 90
        }
    }

    VGeo.Row {
        id: longitude

        anchors.top: latitude.bottom
        name: qsTr("Longitude")
        coord: block.geo.lon
        stack: block.stack
        degreeValidator: IntValidator {
            bottom: -180
            top: 180
        }
    }

    CTextField.Param {
        id: altitude

        anchors.top: longitude.bottom
        width: block.width
        param: ({ name: qsTr("Altitude"), value: block.geo.alt })
        onValid: block.geo.alt = param.value
    }
}
