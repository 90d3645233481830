import QtQuick
import "../../../../Components/Enum" as CEnum
import "../../../../Components/Switch" as CSwitch
import "." as Client

// The common rows of the Client section: suspend and the client port.
Client.Block {
    id: block

    required property var stack

    CSwitch.Param {
        id: sus
        param: block.model.suspend
    }
    CEnum.Param {
        anchors.top: sus.bottom
        model: block.model.port
        stack: block.stack
        widthValue: width * 0.2
    }
}
