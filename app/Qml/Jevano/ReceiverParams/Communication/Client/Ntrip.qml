import QtQuick
import "../../../../Components/Enum" as CEnum
import "../../../../Components/TextField" as CTextField
import "." as Client
import "Ntrip" as CNtrip
import ".." as Communication

// An NTRIP block of the client: the NTRIP client (with the source table
// and the GGA period) or the NTRIP server. The password is a secret:
// echoed as a password, with the eye.
Client.Block {
    id: block

    required property var stack
    required property string subtitle
    required property bool server
    readonly property var modelMountPoint: model.mountPoint !== undefined ? model.mountPoint : null

    Client.Address {
        id: address
        subtitle: block.subtitle
        hostName: block.model.casterHostName
        ipAddress: block.model.ipAddress
        port: block.model.port
    }
    Communication.TextFieldParam {
        id: mp
        anchors.top: address.bottom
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
    Communication.TextFieldParam {
        id: user
        valueMaxLength: 32
        anchors.top: block.server ? mp.bottom : st.bottom
        param: block.model.userName
    }
    Communication.TextFieldParam {
        id: pass
        valueMaxLength: 32
        anchors.top: user.bottom
        param: block.model.password
        passwordMode: true
    }
    Communication.TextFieldParam {
        id: host
        valueMaxLength: 64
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
