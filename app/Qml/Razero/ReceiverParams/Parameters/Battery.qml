import QtQuick
import "../../../Components" as C
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Text" as CText
import "../../../Components/Bottom.js" as Bottom

// The battery section: seven readings, or in red why there are none.
CExpandedList.Actions {
    id: battery

    // The last child shown: the readings while they are valid, else the text.
    readonly property var lastChild: model.valid ? readings : errorText

    height: Bottom.of(lastChild) + 8

    Item {
        id: readings

        y: 6
        width: parent.width
        height: childrenRect.height
        visible: battery.model.valid

        CText.ParamDynHgt { id: capacity; anchors.top: parent.top; param: battery.model.capacity }
        CText.ParamDynHgt { id: temperature; anchors.top: capacity.bottom; param: battery.model.temperature }
        CText.ParamDynHgt { id: voltage; anchors.top: temperature.bottom; param: battery.model.voltage }
        CText.ParamDynHgt { id: current; anchors.top: voltage.bottom; param: battery.model.dischargeCurrent }
        CText.ParamDynHgt { id: fullTime; anchors.top: current.bottom; param: battery.model.fullDischargeTime }
        CText.ParamDynHgt { id: batteryCapacity; anchors.top: fullTime.bottom; param: battery.model.batteryCapacity }
        CText.ParamDynHgt { anchors.top: batteryCapacity.bottom; param: battery.model.health }
    }

    C.Text {
        id: errorText

        y: 8
        width: parent.width
        height: implicitHeight
        visible: !battery.model.valid
        text: battery.model.error
        font.bold: true
        fontShift: 1
        color: "red"
        maximumLineCount: undefined
    }
}
