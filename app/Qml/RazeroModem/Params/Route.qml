import QtQuick
import "../../Components/ExpandedList" as CExpandedList
import "../../Components/Enum" as CEnum

// Where the modem routes the received and the sent data.
CExpandedList.Actions {
    id: panel

    required property var stack

    height: childrenRect.height

    CEnum.Param {
        id: rx

        model: panel.model.rx
        stack: panel.stack
    }

    CEnum.Param {
        anchors.top: rx.bottom
        model: panel.model.tx
        stack: panel.stack
    }
}
