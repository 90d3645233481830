import QtQuick
import "../../../../Components/Switch" as CSwitch
import "." as Client
import ".." as Communication

// The remote receiver of the client: its address, port, raw connection,
// login and password (a secret: echoed as a password, with the eye).
Client.Block {
    id: block

    Client.Address {
        id: address
        subtitle: qsTr("Remote Receiver")
        hostName: block.model.hostName
        ipAddress: block.model.ipAddress
        port: block.model.port
    }
    CSwitch.Param {
        id: est
        anchors.top: address.bottom
        anchors.topMargin: 2
        param: block.model.establishRawConnection
    }
    Communication.TextFieldParam {
        id: login
        valueMaxLength: 32
        anchors.top: est.bottom
        param: block.model.login
    }
    Communication.TextFieldParam {
        valueMaxLength: 32
        anchors.top: login.bottom
        param: block.model.password
        passwordMode: true
    }
}
