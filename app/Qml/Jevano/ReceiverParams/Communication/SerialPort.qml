import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Enum" as CEnum
import "../../../Components/Switch" as CSwitch
import "../../../Components/Text" as CText
import "../../../Components/TextField" as CTextField

// The serial-port section: the default-port choices, the line settings,
// then the output mode and the echo port of the default port.
CExpandedList.Actions {
    id: control

    required property var stack

    component EnumParam: CEnum.Param {
        stack: control.stack
    }
    component EnumParam04: EnumParam {
        widthValue: width * 0.4
    }

    // From the top, so that the blank below the echo port shows although
    // the first group starts 12 below the top.
    height: childrenRect.y + childrenRect.height + root.modelStyle.size.margin.bottomAfterEdit

    Group {
        id: ports

        anchors.top: parent.top

        EnumParam {
            id: prt
            model: control.model.defaultPort.ports
        }
        EnumParam {
            id: inp
            anchors.top: prt.bottom
            model: control.model.defaultPort.inputMode
        }
        EnumParam {
            anchors.top: inp.bottom
            model: control.model.defaultPort.outMsgs
        }
    }

    Group {
        id: line

        anchors.top: ports.bottom

        EnumParam {
            id: baud
            model: control.model.baudRate
        }
        CSwitch.Param {
            id: rtsCts
            anchors.top: baud.bottom
            param: control.model.rtsCts
        }
        CSwitch.Param {
            id: rts
            anchors.top: rtsCts.bottom
            param: control.model.rts
        }
        CText.Param {
            id: cts
            anchors.top: rts.bottom
            param: control.model.cts
        }
        EnumParam04 {
            id: data
            anchors.top: cts.bottom
            model: control.model.dataBits
        }
        EnumParam04 {
            id: stop
            anchors.top: data.bottom
            model: control.model.stopBits
        }
        EnumParam04 {
            anchors.top: stop.bottom
            model: control.model.parity
        }
    }

    Group {
        anchors.top: line.bottom

        CText.Param {
            id: out
            param: control.model.defaultPort.outputMode
        }
        CTextField.Param {
            anchors.top: out.bottom
            param: control.model.defaultPort.echoPort
        }
    }
}
