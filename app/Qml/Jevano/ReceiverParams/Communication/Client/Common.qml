import QtQuick
import "../../../../Components/Enum" as CEnum
import "../../../../Components/Switch" as CSwitch

// The common rows of the Client section: suspend and the client port.
Item {
    id: block

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: childrenRect.height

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
