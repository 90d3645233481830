import QtQuick
import "../../../../Components/Switch" as CSwitch
import "../../../../Components/Text" as CText
import "../../../../Components/TextField" as CTextField
import ".." as Communication

// The remote receiver of the client: its address, port, raw connection,
// login and password (a secret: echoed as a password, with the eye).
Item {
    id: block

    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height

    CText.Subtitle {
        id: sub
        text: qsTr("Remote Receiver")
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
    CSwitch.Param {
        id: est
        anchors.top: port.bottom
        anchors.topMargin: 2
        param: block.model.establishRawConnection
    }
    Communication.TextFieldParam32 {
        id: login
        anchors.top: est.bottom
        param: block.model.login
    }
    Communication.TextFieldParam32 {
        anchors.top: login.bottom
        param: block.model.password
        passwordMode: true
    }
}
