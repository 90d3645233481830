import QtQuick
import "../../../Components/Text" as CText

// The status block of a network section (Ethernet, Wi-Fi): "Status", the
// state ("off", "connected", "not connected") and, while powered and
// connected, the rows its user gives as children, 2 below the state.
Item {
    id: status

    required property var model
    readonly property bool power: model.power
    readonly property bool connected: model.connected
    default property alias details: details.data

    height: power && connected ? details.y + details.height : state.y + state.height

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

    // As high as its rows' bottom.
    Item {
        id: details

        width: parent.width
        anchors.top: state.bottom
        anchors.topMargin: 2
        height: childrenRect.y + childrenRect.height
        visible: status.power && status.connected
    }
}
