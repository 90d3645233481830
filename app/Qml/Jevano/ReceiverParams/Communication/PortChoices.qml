import QtQuick
import "../../../Components/Enum" as CEnum

// The three choices of a receiver port, one below the other from the top:
// the port, its input mode and the messages it outputs.
Item {
    id: choices

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: childrenRect.height

    CEnum.Param {
        id: ports
        model: choices.model.ports
        stack: choices.stack
    }
    CEnum.Param {
        id: inputMode
        anchors.top: ports.bottom
        model: choices.model.inputMode
        stack: choices.stack
    }
    CEnum.Param {
        anchors.top: inputMode.bottom
        model: choices.model.outMsgs
        stack: choices.stack
    }
}
