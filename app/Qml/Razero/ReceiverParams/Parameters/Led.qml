import QtQuick
import "../../../Components/Enum" as CEnum
import "../../../Components/ExpandedList" as CExpandedList

// The LED section: which wireless link the receiver's LED shows.
CExpandedList.Actions {
    id: led

    required property var stack

    height: childrenRect.height

    CEnum.Param {
        anchors.top: parent.top
        model: led.model.wireless
        stack: led.stack
    }
}
