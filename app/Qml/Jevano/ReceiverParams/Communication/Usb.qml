import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Enum" as CEnum
import "../../../Components/Text" as CText
import "../../../Components/TextField" as CTextField

// The USB section: the five rows of the USB default port.
CExpandedList.Actions {
    id: control

    required property var stack
    readonly property var defPort: model.defaultPort

    height: childrenRect.height + root.modelStyle.size.margin.bottomAfterEdit

    CEnum.Param {
        id: prt
        anchors.top: parent.top
        stack: control.stack
        model: control.defPort.ports
    }
    CEnum.Param {
        id: inp
        anchors.top: prt.bottom
        stack: control.stack
        model: control.defPort.inputMode
    }
    CEnum.Param {
        id: msgs
        anchors.top: inp.bottom
        stack: control.stack
        model: control.defPort.outMsgs
    }
    CText.Param {
        id: out
        anchors.top: msgs.bottom
        param: control.defPort.outputMode
    }
    CTextField.Param {
        anchors.top: out.bottom
        param: control.defPort.echoPort
    }
}
