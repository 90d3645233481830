import QtQuick
import "../../../../Components/Switch" as CSwitch
import "../../../../Components/Text" as CText
import "../../../../Components/TextField" as CTextField

// The remote receiver of the client: its address, port, raw connection,
// login and password (a secret: echoed as a password, with the eye).
Item {
    id: block

    required property var model

    component TextFieldParam: CTextField.Param {
        widthValue: width * 0.4
    }
    component TextFieldParam32: TextFieldParam {
        valueMaxLength: 32
    }
    component TextFieldParam64: TextFieldParam {
        valueMaxLength: 64
    }

    width: parent ? parent.width : 0
    height: childrenRect.height

    CText.Subtitle {
        id: sub
        text: qsTr("Remote Receiver")
    }
    TextFieldParam64 {
        id: name
        anchors.top: sub.bottom
        param: block.model.hostName
    }
    TextFieldParam32 {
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
    TextFieldParam32 {
        id: login
        anchors.top: est.bottom
        param: block.model.login
    }
    TextFieldParam32 {
        anchors.top: login.bottom
        param: block.model.password
        passwordMode: true
    }
}
