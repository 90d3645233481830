import QtQuick
import "../../../../Components/Text" as CText

// The Ethernet state and, while connected, the IP address.
Item {
    id: status

    required property var model
    readonly property bool power: model.power
    readonly property bool connected: model.connected

    height: power && connected ? ipGroup.y + ipGroup.height : state.y + state.height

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
        id: ipGroup

        width: parent.width
        anchors.top: state.bottom
        anchors.topMargin: 2
        height: childrenRect.height + 2
        visible: status.power && status.connected

        CText.ParamDynHgt {
            y: 2
            width: parent.width
            widthValue: width * 0.7
            param: ({ name: qsTr("IP"), value: status.model.ip })
        }
    }
}
