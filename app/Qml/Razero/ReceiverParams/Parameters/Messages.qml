import QtQuick
import "../../../Components" as C
import "../../../Components/Button" as CButton
import "../../../Components/Enum" as CEnum
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Bottom.js" as Bottom

// The message set section: a port, a period and messages from the
// receiver's catalogue; Send switches every chosen message on, on that
// port, at that period.
CExpandedList.Actions {
    id: messages

    required property var stack
    // The last child shown: the Send button while messages are chosen.
    readonly property var lastChild: messageSet.empty ? messageSet : send

    height: Bottom.of(lastChild)

    CEnum.Param {
        id: port

        anchors.top: parent.top
        name: qsTr("Port")
        model: messages.model.port
        stack: messages.stack
    }

    CEnum.Param {
        id: period

        anchors.top: port.bottom
        name: qsTr("Period, s")
        model: messages.model.period
        stack: messages.stack
    }

    C.MessageSet {
        id: messageSet

        readonly property bool empty: model.selectedItems === ""

        anchors.top: period.bottom
        model: messages.model.names
        stack: messages.stack
    }

    CButton.Send {
        id: send

        height: root.modelStyle.size.height.button
        anchors.top: messageSet.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !messageSet.empty
        onClicked: messages.model.send()
    }

    Connections {
        target: mainModel

        function onAppLanguageChanged() {
            messages.model.names.appLanguageChanged()
        }
    }
}
