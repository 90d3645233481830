import QtQuick
import "../../../../Components/Text" as CText
import "../../../../Components/TextField" as CTextField
import ".." as Communication

// The SISNeT server of the client: address, port, user and password (a
// secret: echoed as a password, with the eye).
Item {
    id: block

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height + root.modelStyle.size.margin.bottomAfterEdit

    CText.Subtitle {
        id: sub
        text: qsTr("SISNeT")
    }
    Communication.TextFieldParam64 {
        id: name
        anchors.top: sub.bottom
        param: block.model.hostName
    }
    Communication.TextFieldParam32 {
        id: addr
        anchors.top: name.bottom
        param: block.model.ipAddress
    }
    CTextField.Param {
        id: port
        anchors.top: addr.bottom
        param: block.model.port
    }
    Communication.TextFieldParam32 {
        id: user
        anchors.top: port.bottom
        param: block.model.userName
    }
    Communication.TextFieldParam32 {
        anchors.top: user.bottom
        param: block.model.password
        passwordMode: true
    }
}
