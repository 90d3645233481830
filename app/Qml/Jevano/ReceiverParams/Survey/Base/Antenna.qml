import QtQuick
import "../../../../Components/Text" as CText
import "../../../../Components/TextField" as CTextField

// The antenna of the reference station: its id, setup id and serial
// number, written as typed.
Item {
    id: antenna

    required property var model

    width: parent ? parent.width : 0
    height: sn.y + sn.height

    CText.Subtitle {
        id: title

        text: qsTr("Antenna")
    }

    CTextField.Param {
        id: antennaId

        anchors.top: title.bottom
        width: antenna.width
        widthValue: width * 0.5
        param: antenna.model.id
    }

    CTextField.Param {
        id: setupId

        anchors.top: antennaId.bottom
        width: antenna.width
        widthValue: width * 0.2
        param: antenna.model.setupId
    }

    CTextField.Param {
        id: sn

        anchors.top: setupId.bottom
        width: antenna.width
        param: antenna.model.sn
    }
}
