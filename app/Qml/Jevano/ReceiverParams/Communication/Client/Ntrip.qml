import QtQuick
import "../../../../Components/Enum" as CEnum
import "../../../../Components/Text" as CText
import "../../../../Components/TextField" as CTextField
import "Ntrip" as CNtrip
import ".." as Communication

// An NTRIP block of the client: the NTRIP client (with the source table
// and the GGA period) or the NTRIP server. The password is a secret:
// echoed as a password, with the eye.
Item {
    id: block

    required property var model
    required property var stack
    required property string subtitle
    required property bool server
    readonly property var modelMountPoint: model.mountPoint !== undefined ? model.mountPoint : null

    width: parent ? parent.width : 0
    height: childrenRect.height

    CText.Subtitle {
        id: sub
        text: block.subtitle
    }
    Communication.TextFieldParam64 {
        id: cast
        anchors.top: sub.bottom
        param: block.model.casterHostName
    }
    Communication.TextFieldParam32 {
        id: addr
        anchors.top: cast.bottom
        param: block.model.ipAddress
    }
    CTextField.Param {
        id: port
        anchors.top: addr.bottom
        param: block.model.port
    }
    Communication.TextFieldParam {
        id: mp
        anchors.top: port.bottom
        param: block.model.mountPoint
    }
    CNtrip.SourceTable {
        id: st
        anchors.top: mp.bottom
        visible: !block.server
        stack: block.stack
        model: block.model.sourceTable
        modelMountPoint: block.modelMountPoint
    }
    Communication.TextFieldParam32 {
        id: user
        anchors.top: block.server ? mp.bottom : st.bottom
        param: block.model.userName
    }
    Communication.TextFieldParam32 {
        id: pass
        anchors.top: user.bottom
        param: block.model.password
        passwordMode: true
    }
    Communication.TextFieldParam64 {
        id: host
        anchors.top: pass.bottom
        param: block.model.hostName
    }
    CEnum.Param {
        id: ver
        anchors.top: host.bottom
        model: block.model.version
        stack: block.stack
        widthValue: width * 0.2
    }
    Loader {
        anchors.top: ver.bottom
        anchors.topMargin: 6
        width: block.width
        height: block.server ? 0 : ver.height
        sourceComponent: block.server ? null : nmea
    }

    Component {
        id: nmea

        CTextField.Param {
            param: block.model.nmeaGgaPeriod
            widthValue: width * 0.2
        }
    }
}
