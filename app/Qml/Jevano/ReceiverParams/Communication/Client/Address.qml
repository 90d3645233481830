import QtQuick
import "../../../../Components/Text" as CText
import "../../../../Components/TextField" as CTextField
import ".." as Communication

// The address of a server the client reaches: a subtitle, then its host
// name (up to 64 characters), IP address (up to 32) and port, one below
// the other.
Item {
    id: address

    required property string subtitle
    required property var hostName
    required property var ipAddress
    required property var port

    width: parent ? parent.width : 0
    height: childrenRect.height

    CText.Subtitle {
        id: sub
        text: address.subtitle
    }
    Communication.TextFieldParam {
        id: name
        anchors.top: sub.bottom
        param: address.hostName
        valueMaxLength: 64
    }
    Communication.TextFieldParam {
        id: addr
        anchors.top: name.bottom
        param: address.ipAddress
        valueMaxLength: 32
    }
    CTextField.Param {
        anchors.top: addr.bottom
        param: address.port
    }
}
