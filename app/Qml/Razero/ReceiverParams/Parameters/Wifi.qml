import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Text" as CText
import "." as VParameters
import "Wifi" as VWifi

// The Wi-Fi section: the state the receiver reports, the power switch and,
// while the Wi-Fi is powered, the network chooser; in red when the
// receiver's answer could not be read.
CExpandedList.Actions {
    id: wifi

    required property var stack
    readonly property bool valid: model.status.valid

    height: valid ? status.height + parameters.height + 10 : 150

    VParameters.FormatError {
        visible: !wifi.valid
    }

    VWifi.Status {
        id: status

        width: parent.width
        anchors.top: parent.top
        visible: wifi.valid
        model: wifi.model.status
    }

    Item {
        id: parameters

        width: parent.width
        anchors.top: status.bottom
        height: wifi.model.status.power ? network.y + network.height : power.y + power.height
        visible: wifi.valid

        CText.Subtitle {
            id: subtitle

            text: qsTr("Parameters")
        }

        VWifi.Power {
            id: power

            anchors.top: subtitle.bottom
            model: wifi.model.power
        }

        VWifi.Network {
            id: network

            width: parent.width
            anchors.top: power.bottom
            anchors.topMargin: 4
            visible: wifi.model.status.power
            stack: wifi.stack
            model: wifi.model.network
            modelNetworks: wifi.model.networks
        }
    }
}
