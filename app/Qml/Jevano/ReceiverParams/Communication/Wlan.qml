import QtQuick
import "../../../Components/Enum" as CEnum
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Switch" as CSwitch
import "../../../Components/Text" as CText
import "../../../Components/Bottom.js" as Bottom
import "." as Communication

// The WLAN section: status, the IP block with the DHCP server, and the
// access point with either its passphrase or its four keys. The passphrase
// and the keys are secrets: echoed as passwords, with the eye.
CExpandedList.Actions {
    id: control

    required property var stack
    readonly property var modelIP: model.ip
    readonly property var modelAP: model.accessPoint

    // To the bottom of the last group, so that the blank kept below the
    // access point's last row shows although the first group starts 12
    // below the top.
    height: childrenRect.y + childrenRect.height

    Communication.Group {
        id: status

        readonly property var model: control.model.status

        anchors.top: parent.top

        CSwitch.Param {
            id: mode
            anchors.top: parent.top
            anchors.topMargin: 2
            param: status.model.mode
        }
        CText.Param {
            id: state
            anchors.top: mode.bottom
            param: status.model.connectionState
        }
        CText.Param {
            id: error
            anchors.top: state.bottom
            param: status.model.error
        }
        Communication.TextParam {
            id: ssid
            anchors.top: error.bottom
            param: control.modelAP.currentSsid
        }
        Communication.TextParam {
            id: rssi
            anchors.top: ssid.bottom
            param: control.modelAP.rssi
        }
        Communication.TextParam {
            id: cip
            anchors.top: rssi.bottom
            param: control.modelIP.currentIp
        }
    }

    Communication.Group {
        id: ip

        anchors.top: status.bottom

        Communication.Ip {
            id: com
            anchors.top: parent.top
            model: control.modelIP
        }
        CSwitch.Param {
            id: server
            anchors.top: com.bottom
            param: control.modelIP.dhcpServer
        }
    }

    Communication.Group {
        id: accessPoint

        readonly property var lastChild: Bottom.lastShown(accessPoint)

        anchors.top: ip.bottom
        height: Bottom.of(lastChild)
                + root.modelStyle.size.margin.bottomAfterEdit

        CText.Subtitle {
            id: sub
            text: qsTr("Access Point")
        }
        Communication.TextFieldParam {
            id: id_
            anchors.top: sub.bottom
            param: control.modelAP.id
        }
        Communication.TextFieldParam {
            id: apssid
            valueMaxLength: 32
            anchors.top: id_.bottom
            param: control.modelAP.ssid
        }
        CEnum.Param {
            id: apmode
            anchors.top: apssid.bottom
            model: control.modelAP.mode
            stack: control.stack
        }
        Communication.TextFieldParam {
            id: pass
            anchors.top: apmode.bottom
            param: control.modelAP.passphrase
            valueMaxLength: 63
            passwordMode: true
            visible: control.modelAP.modePassphrase
        }
        Item {
            id: keys

            readonly property var model: control.modelAP.keys

            component Key: Communication.TextFieldParam {
                valueMaxLength: 32
                passwordMode: true
            }

            anchors.top: apmode.bottom
            width: parent.width
            height: childrenRect.height
            visible: !pass.visible

            Key {
                id: key1
                anchors.top: parent.top
                param: keys.model.key1
            }
            Key {
                id: key2
                anchors.top: key1.bottom
                param: keys.model.key2
            }
            Key {
                id: key3
                anchors.top: key2.bottom
                param: keys.model.key3
            }
            Key {
                anchors.top: key3.bottom
                param: keys.model.key4
            }
        }
    }
}
