import QtQuick
import "../../../../Components/Enum" as CEnum
import "../../../../Components/Text" as CText
import "../../../../Components/TextField" as CTextField
import "." as Client

// The receiver's TCP client: mode with the reconnect button, time-out,
// connection state and the last error.
Client.Block {
    id: block

    required property var stack

    CText.Subtitle {
        id: sub
        text: qsTr("TCP")
    }
    CEnum.Param {
        id: mode
        anchors.top: sub.bottom
        width: block.width - (reconnect.visible ? reconnect.width : 0)
        model: block.model.mode.param
        stack: block.stack
    }
    Image {
        id: reconnect

        anchors.right: parent.right
        anchors.verticalCenter: mode.verticalCenter
        height: mode.height * 0.65
        width: height
        sourceSize.width: width
        sourceSize.height: height
        source: "qrc:/assets/update.svg"
        visible: !block.model.mode.off
        activeFocusOnTab: false

        MouseArea {
            anchors.fill: parent
            onClicked: {
                // Taking the focus finishes an edit in progress first.
                reconnect.forceActiveFocus()
                block.model.mode.reconnect()
            }
        }
    }
    CTextField.Param {
        id: tout
        anchors.top: mode.bottom
        param: block.model.timeout
        widthValue: width * 0.2
    }
    CText.Param {
        id: state
        anchors.top: tout.bottom
        param: block.model.connectionState
        widthValue: width * 0.4
    }
    CText.Param {
        anchors.top: state.bottom
        param: block.model.error
        widthValue: width * 0.8
    }
}
