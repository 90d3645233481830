import QtQuick
import "../../Components/ExpandedList" as CExpandedList
import "../../Components/Enum" as CEnum

// What the modem's status LED shows.
CExpandedList.Actions {
    id: panel

    required property var stack

    height: childrenRect.height

    CEnum.Param {
        model: panel.model.status
        stack: panel.stack
    }
}
