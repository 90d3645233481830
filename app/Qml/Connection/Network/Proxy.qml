import QtQuick
import "../../Components" as C
import "../../Components/Text" as CText
import "." as NW
import "../../Components/Bottom.js" as Bottom

// The HTTP proxy of a network connection: a switch, and while it is on a
// frame with the proxy's end point.
Item {
    id: block

    required property var model
    required property bool checked
    readonly property var lastChild: Bottom.lastShown(block)

    width: parent ? parent.width : 0
    height: Bottom.of(lastChild)

    CText.Name {
        anchors.verticalCenter: toggle.verticalCenter
        width: block.width - toggle.width
        text: qsTr("Proxy")
        opacity: toggle.opacity
    }

    C.Switch {
        id: toggle

        anchors.top: parent.top
        anchors.right: parent.right
        checked: block.checked

        onClicked: block.checked = checked
    }

    Rectangle {
        id: frame

        anchors.top: toggle.bottom
        anchors.topMargin: 6
        width: parent.width
        height: password.y + password.height + 10
        visible: block.checked
        radius: 2
        color: "transparent"
        border.width: 1
        border.color: "#cccccc"

        Item {
            anchors.fill: parent
            anchors.margins: 6

            NW.Host {
                id: host

                anchors.top: parent.top
                model: block.model
            }

            NW.Port {
                id: port

                anchors.top: host.bottom
                model: block.model
            }

            NW.Login {
                id: login

                anchors.top: port.bottom
                model: block.model
            }

            NW.Password {
                id: password

                anchors.top: login.bottom
                model: block.model
            }
        }
    }
}
