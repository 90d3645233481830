import QtQuick
import "../../../Components/Switch" as CSwitch
import "../../../Components/Text" as CText
import "../../../Components/TextField" as CTextField

// The IP block of the LAN and WLAN sections. While the DHCP client is on
// (as the model reports it) the address rows are greyed. The MTU row tells
// on the status line when its text leaves 128..16384 and clears the line
// when a value is committed.
Item {
    id: block

    required property var model
    readonly property bool dhcp: model.dhcpClient.value

    component TextFieldParam: CTextField.Param {
        widthValue: width * 0.4
        enabled: !block.dhcp
    }

    width: parent ? parent.width : 0
    height: childrenRect.height

    CText.Subtitle {
        id: sub
        text: qsTr("IP")
    }
    TextFieldParam {
        id: addr
        anchors.top: sub.bottom
        param: block.model.ipAddress
    }
    TextFieldParam {
        id: gate
        anchors.top: addr.bottom
        param: block.model.defaultGateway
    }
    TextFieldParam {
        id: mask
        anchors.top: gate.bottom
        param: block.model.networkMask
    }
    TextFieldParam {
        id: mtu

        anchors.top: mask.bottom
        param: block.model.maxTransUnit
        valueValidator: val

        IntValidator {
            id: val

            function checkValid(value: int) {
                if (value > top)
                    mainModel.error(qsTr("MTU must be no greater than 16384"))
                else if (value < bottom)
                    mainModel.error(qsTr("MTU must be no less than 128"))
            }

            function valid() {
                mainModel.error("")
            }

            bottom: 128
            top: 16384
        }

        onCheckValid: text => val.checkValid(Number(text) || 0)
        onValid: val.valid()
    }
    TextFieldParam {
        id: mac
        anchors.top: mtu.bottom
        param: block.model.macAddress
    }
    CSwitch.Param {
        id: clnt
        anchors.top: mac.bottom
        anchors.topMargin: 4
        param: block.model.dhcpClient
    }
}
