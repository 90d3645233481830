import QtQuick
import "../../../../Components/Text" as CText
import ".." as VParameters

// The Wi-Fi state and, while joined to a network, its name, the IP
// address, the port range and the signal strength.
VParameters.Status {
    id: status

    CText.ParamDynHgt {
        id: name

        width: parent.width
        paddingWidth: 0
        param: ({ name: qsTr("Network"), value: status.model.name })
    }

    CText.ParamDynHgt {
        id: ip

        width: parent.width
        anchors.top: name.bottom
        anchors.topMargin: 2
        paddingWidth: 0
        param: ({ name: qsTr("IP"), value: status.model.ip })
    }

    CText.ParamDynHgt {
        id: ports

        width: parent.width
        anchors.top: ip.bottom
        anchors.topMargin: 2
        paddingWidth: 0
        param: ({ name: qsTr("Ports"), value: "10000 - 10006" })
    }

    CText.ParamDynHgt {
        width: parent.width
        anchors.top: ports.bottom
        anchors.topMargin: 2
        paddingWidth: 0
        param: ({ name: qsTr("RSSI"), value: String(status.model.rssi) })
    }
}
