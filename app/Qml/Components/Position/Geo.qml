import QtQuick
import "../TextField" as CTextField
import "Geo" as CPositionGeo

// The rows "Latitude", "Longitude" and "Altitude, m" of the position editor.
Item {
    id: geo

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: childrenRect.height

    CPositionGeo.Row {
        id: latitude

        name: qsTr("Latitude")
        coord: geo.model.lat
        stack: geo.stack
    }

    CPositionGeo.Row {
        id: longitude

        anchors.top: latitude.bottom
        name: qsTr("Longitude")
        coord: geo.model.lon
        stack: geo.stack
    }

    CTextField.Param {
        id: altitude

        readonly property int decimals: 4

        anchors.top: longitude.bottom
        width: geo.width
        height: root.modelStyle.size.height.cell
        param: ({ name: qsTr("Altitude, m"), value: geo.model.alt.toFixed(decimals) })
        valueValidator: DoubleValidator {
            locale: "en_US"
            decimals: altitude.decimals
            bottom: -1000.0
            top: 10000.0
        }

        onCheckValid: text => {
            const number = Number(text)
            if (number < valueValidator.bottom || number > valueValidator.top) {
                mainModel.error(qsTr("Altitude must be in the range [%1..%2]")
                                .arg(valueValidator.bottom).arg(valueValidator.top))
                outOfBounds()
            }
        }
        onValid: geo.model.alt = Number(param.value)
    }
}
