import QtQuick
import "." as VPosition

// The latitude, longitude and height rows of the base position, 2 apart,
// and 2 below the last row (a coordinate row stacks on a narrow panel).
Item {
    id: coordinates

    required property var model
    required property var stack

    // Whether every typed value may be written.
    function acceptable() {
        return heightRow.acceptable()
    }

    // Writes every typed value that differs from the model's.
    function commit() {
        latitude.commit()
        longitude.commit()
        heightRow.commit()
    }

    implicitHeight: heightRow.y + heightRow.height + 2

    VPosition.Coordinate {
        id: latitude

        objectName: "latitude"
        anchors.top: parent.top
        width: coordinates.width
        name: qsTr("Latitude")
        model: coordinates.model.latitude
        stack: coordinates.stack
        inputMaskDegree: "00"
    }

    VPosition.Coordinate {
        id: longitude

        objectName: "longitude"
        anchors.top: latitude.bottom
        anchors.topMargin: 2
        width: coordinates.width
        name: qsTr("Longitude")
        model: coordinates.model.longitude
        stack: coordinates.stack
        inputMaskDegree: "000"
    }

    VPosition.Height {
        id: heightRow

        objectName: "height"
        anchors.top: longitude.bottom
        anchors.topMargin: 2
        width: coordinates.width
        model: coordinates.model
    }
}
