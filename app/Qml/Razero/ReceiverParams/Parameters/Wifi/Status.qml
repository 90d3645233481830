import QtQuick
import "../../../../Components/Text" as CText

// The Wi-Fi state and, while joined to a network, its name, the IP
// address, the port range and the signal strength.
Item {
    id: status

    required property var model
    readonly property bool power: model.power
    readonly property bool connected: model.connected

    height: power && connected ? network.y + network.height : state.y + state.height

    CText.Subtitle {
        id: subtitle

        text: qsTr("Status")
    }

    CText.ParamDynHgt {
        id: state

        width: parent.width
        anchors.top: subtitle.bottom
        widthValue: width * 0.6
        paddingWidth: 0
        param: ({ name: qsTr("State"),
                  value: !status.power ? qsTr("off") : (status.connected ? qsTr("connected") : qsTr("not connected")) })
    }

    Item {
        id: network

        width: parent.width
        anchors.top: state.bottom
        anchors.topMargin: 2
        height: childrenRect.height
        visible: status.power && status.connected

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
}
