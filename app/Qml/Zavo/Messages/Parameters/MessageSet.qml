import QtQuick
import "../../../Components" as C
import "../../../Components/Button" as CButton
import "../../../Components/Enum" as CEnum
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Bottom.js" as Bottom

// The message set section: port, type, trigger, period and offset of a
// message output and the messages themselves; Send hands the set to the
// receiver.
CExpandedList.Actions {
    id: section

    required property var stack
    required property var modelMessages
    // The last child shown: the Send button while messages are chosen.
    readonly property var lastChild: send.visible ? send : messageSet.visible ? messageSet : null

    component EnumParam: CEnum.Param {
        stack: section.stack
    }

    height: Bottom.of(lastChild)

    EnumParam {
        id: port

        anchors.top: parent.top
        name: qsTr("Port")
        model: section.model.port
    }

    EnumParam {
        id: type

        anchors.top: port.bottom
        name: qsTr("Type")
        model: section.model.type
    }

    EnumParam {
        id: trigger

        anchors.top: type.bottom
        name: qsTr("Trigger")
        model: section.model.trigger
    }

    EnumParam {
        id: period

        anchors.top: trigger.bottom
        name: qsTr("Period, s")
        model: section.model.period
    }

    EnumParam {
        id: offset

        anchors.top: period.bottom
        name: qsTr("Offset, s")
        model: section.model.offset
    }

    C.MessageSet {
        id: messageSet

        readonly property bool empty: model.selectedItems.length === 0

        anchors.top: offset.bottom
        model: section.model.names
        stack: section.stack
    }

    CButton.Send {
        id: send

        objectName: "send"
        height: root.modelStyle.size.height.button
        anchors.top: messageSet.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !messageSet.empty
        onClicked: section.modelMessages.send()
    }
}
