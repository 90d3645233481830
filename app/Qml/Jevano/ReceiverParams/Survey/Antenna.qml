import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Enum" as CEnum
import "../../../Components/Text" as CText
import "../../../Components/Switch" as CSwitch

// The antenna input: the chosen input, the input in use, the state of the
// external antenna and its power.
CExpandedList.Actions {
    id: antenna

    required property var stack

    height: externalPower.y + externalPower.height + root.modelStyle.size.margin.bottomAfterEdit

    CEnum.Param {
        id: input

        width: antenna.width
        model: antenna.model.input
        stack: antenna.stack
    }

    CText.Param {
        id: currentInput

        anchors.top: input.bottom
        width: antenna.width
        param: antenna.model.currentInput
    }

    CText.Param {
        id: externalStatus

        anchors.top: currentInput.bottom
        width: antenna.width
        param: antenna.model.externalStatus
    }

    CSwitch.Param {
        id: externalPower

        anchors.top: externalStatus.bottom
        width: antenna.width
        param: antenna.model.externalPower
    }
}
