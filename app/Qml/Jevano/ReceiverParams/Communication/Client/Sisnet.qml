import QtQuick
import "../../../../Components/TextField" as CTextField
import "." as Client

// The SISNeT server of the client: address, port, user and password (a
// secret: echoed as a password, with the eye).
Item {
    id: block

    required property var model

    component TextFieldParam: CTextField.Param {
        widthValue: width * 0.4
    }
    component TextFieldParam32: TextFieldParam {
        valueMaxLength: 32
    }

    width: parent ? parent.width : 0
    height: childrenRect.height + root.modelStyle.size.margin.bottomAfterEdit

    Client.Address {
        id: address
        subtitle: qsTr("SISNeT")
        hostName: block.model.hostName
        ipAddress: block.model.ipAddress
        port: block.model.port
    }
    TextFieldParam32 {
        id: user
        anchors.top: address.bottom
        param: block.model.userName
    }
    TextFieldParam32 {
        anchors.top: user.bottom
        param: block.model.password
        passwordMode: true
    }
}
