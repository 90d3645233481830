import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Enum" as CEnum
import "../../../Components/Text" as CText
import "../../../Components/TextField" as CTextField

// The TCP section: the general default port, then the client and the
// output port sets under their headings.
CExpandedList.Actions {
    id: control

    required property var stack

    component EnumParam: CEnum.Param {
        stack: control.stack
    }

    height: childrenRect.height

    Group {
        id: general

        readonly property var defPort: control.model.general.defaultPort

        anchors.top: parent.top
        anchors.topMargin: 0

        EnumParam {
            id: prt
            model: general.defPort.ports
        }
        EnumParam {
            id: inp
            anchors.top: prt.bottom
            model: general.defPort.inputMode
        }
        EnumParam {
            id: msgs
            anchors.top: inp.bottom
            model: general.defPort.outMsgs
        }
        CText.Param {
            id: out
            anchors.top: msgs.bottom
            param: general.defPort.outputMode
        }
        CTextField.Param {
            anchors.top: out.bottom
            param: general.defPort.echoPort
        }
    }

    Group {
        id: client

        anchors.top: general.bottom

        CText.Subtitle {
            id: subClient
            text: qsTr("Client")
        }
        EnumParam {
            id: clPorts
            anchors.top: subClient.bottom
            model: control.model.client.ports
        }
        EnumParam {
            id: clInp
            anchors.top: clPorts.bottom
            model: control.model.client.inputMode
        }
        EnumParam {
            anchors.top: clInp.bottom
            model: control.model.client.outMsgs
        }
    }

    Group {
        height: childrenRect.height + root.modelStyle.size.margin.bottomInsideGroup
        anchors.top: client.bottom

        CText.Subtitle {
            id: subOutput
            text: qsTr("Output")
        }
        EnumParam {
            id: outPorts
            anchors.top: subOutput.bottom
            model: control.model.output.ports
        }
        EnumParam {
            anchors.top: outPorts.bottom
            model: control.model.output.outMsgs
        }
    }
}
