import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Text" as CText
import "../../../Components/TextField" as CTextField
import "." as Communication

// The USB section: the five rows of the USB default port.
CExpandedList.Actions {
    id: control

    required property var stack
    readonly property var defPort: model.defaultPort

    height: childrenRect.height + root.modelStyle.size.margin.bottomAfterEdit

    Communication.PortChoices {
        id: msgs
        anchors.top: parent.top
        model: control.defPort
        stack: control.stack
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
