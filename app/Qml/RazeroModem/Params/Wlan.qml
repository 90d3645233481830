import QtQuick
import "../../Components/ExpandedList" as CExpandedList
import "../../Components/Text" as CText
import "../../Components/Enum" as CEnum
import "../../Components/TextField" as CTextField

// The WLAN bridge of the modem: the access point, the client and the three
// TCP slots, each under its subtitle. Pass phrases are kept hidden unless
// the user shows them.
CExpandedList.Actions {
    id: panel

    // A choice row on the panel's stack (each use hands the stack on: an
    // inline component does not see the panel's ids).
    component EnumParam: CEnum.Param {}

    component TextField_ValueWidth: CTextField.Param {
        widthValue: width * 0.6
    }

    required property var stack
    readonly property var modelSize: root.modelStyle.size
    readonly property int heightSub: modelSize.height.cell

    height: childrenRect.height + modelSize.margin.bottomAfterEdit

    EnumParam {
        id: mode

        model: panel.model.mode
        stack: panel.stack
    }

    CText.Subtitle {
        id: ap

        anchors.top: mode.bottom
        height: panel.heightSub
        text: qsTr("AP")
    }

    TextField_ValueWidth {
        id: apSsid

        anchors.top: ap.bottom
        param: panel.model.apSsid
    }

    TextField_ValueWidth {
        id: apPassPhrase

        anchors.top: apSsid.bottom
        param: panel.model.apPassPhrase
        passwordMode: true
    }

    EnumParam {
        id: auth

        anchors.top: apPassPhrase.bottom
        model: panel.model.auth
        stack: panel.stack
    }

    CText.Subtitle {
        id: ip

        anchors.top: auth.bottom
        height: panel.heightSub
        text: qsTr("IP")
    }

    CText.Param {
        id: ipAddr

        anchors.top: ip.bottom
        param: panel.model.ipAddr
    }

    TextField_ValueWidth {
        id: ipSsid

        anchors.top: ipAddr.bottom
        param: panel.model.ipSsid
    }

    TextField_ValueWidth {
        id: ipPassPhrase

        anchors.top: ipSsid.bottom
        param: panel.model.ipPassPhrase
        passwordMode: true
    }

    CText.Subtitle {
        id: tcpSlot0

        anchors.top: ipPassPhrase.bottom
        height: panel.heightSub
        text: qsTr("TCP Slot 0")
    }

    CTextField.Param {
        id: tcpSlot0Port

        anchors.top: tcpSlot0.bottom
        param: panel.model.tcpSlot0Port
    }

    CText.Subtitle {
        id: tcpSlot1

        anchors.top: tcpSlot0Port.bottom
        height: panel.heightSub
        text: qsTr("TCP Slot 1")
    }

    CTextField.Param {
        id: tcpSlot1Port

        anchors.top: tcpSlot1.bottom
        param: panel.model.tcpSlot1Port
    }

    CText.Subtitle {
        id: tcpSlot2

        anchors.top: tcpSlot1Port.bottom
        height: panel.heightSub
        text: qsTr("TCP Slot 2")
    }

    CTextField.Param {
        anchors.top: tcpSlot2.bottom
        param: panel.model.tcpSlot2Port
    }
}
