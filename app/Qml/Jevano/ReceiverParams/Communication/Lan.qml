import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Switch" as CSwitch
import "../../../Components/Text" as CText
import "../../../Components/TextField" as CTextField
import "." as Communication

// The LAN section: current address, the IP block, DynDNS and DNS. The
// DynDNS password is a secret: echoed as a password, with the eye.
CExpandedList.Actions {
    id: control

    component TextParam: CText.Param {
        widthValue: width * 0.4
    }

    height: childrenRect.height

    TextParam {
        id: cip
        anchors.top: parent.top
        param: control.model.ip.currentIp
    }

    Communication.Ip {
        id: ip
        anchors.top: cip.bottom
        model: control.model.ip
    }

    Group {
        id: dyn

        readonly property var model: control.model.dynDns

        anchors.top: ip.bottom

        CText.Subtitle {
            id: sub
            text: qsTr("DynDNS")
        }
        CSwitch.Param {
            id: mode
            anchors.top: sub.bottom
            param: dyn.model.mode
        }
        CText.Param {
            id: state
            anchors.top: mode.bottom
            param: dyn.model.state
        }
        TextFieldParam32 {
            id: als
            anchors.top: state.bottom
            param: dyn.model.alias
            widthValue: width * 0.5
        }
        TextFieldParam32 {
            id: user
            anchors.top: als.bottom
            param: dyn.model.user
        }
        TextFieldParam32 {
            id: pass
            anchors.top: user.bottom
            param: dyn.model.password
            passwordMode: true
        }
    }

    Group {
        id: dns

        readonly property var model: control.model.dns

        anchors.top: dyn.bottom

        CText.Subtitle {
            id: subDns
            text: qsTr("DNS")
        }
        TextFieldParam {
            id: def
            anchors.top: subDns.bottom
            param: dns.model.defaultDnsServer
        }
        TextParam {
            id: cur
            anchors.top: def.bottom
            param: dns.model.currentDnsServer
        }
    }
}
