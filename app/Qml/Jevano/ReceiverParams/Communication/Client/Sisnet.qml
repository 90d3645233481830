import QtQuick
import "." as Client
import ".." as Communication

// The SISNeT server of the client: address, port, user and password (a
// secret: echoed as a password, with the eye).
Client.Block {
    id: block

    height: childrenRect.height + root.modelStyle.size.margin.bottomAfterEdit

    Client.Address {
        id: address
        subtitle: qsTr("SISNeT")
        hostName: block.model.hostName
        ipAddress: block.model.ipAddress
        port: block.model.port
    }
    Communication.TextFieldParam {
        id: user
        valueMaxLength: 32
        anchors.top: address.bottom
        param: block.model.userName
    }
    Communication.TextFieldParam {
        valueMaxLength: 32
        anchors.top: user.bottom
        param: block.model.password
        passwordMode: true
    }
}
