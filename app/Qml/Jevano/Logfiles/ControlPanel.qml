import QtQuick
import "../../Components" as C
import "../../Components/Text" as CText
import "ControlPanel" as VControlPanel

// Recording on the receiver: the free memory, the recording slots, the
// time since recording started and the button that starts and stops it.
Item {
    id: panel

    required property int page
    required property var model

    anchors.fill: parent

    VControlPanel.Memory {
        id: memory

        anchors.top: parent.top
        width: parent.width
        model: panel.model
    }

    VControlPanel.Files {
        anchors.top: memory.bottom
        anchors.topMargin: 4
        anchors.bottom: timer.top
        width: parent.width
        page: panel.page
        modelLogfile: panel.model
    }

    VControlPanel.Timer {
        id: timer

        anchors.bottom: button.top
        anchors.verticalCenter: undefined
        width: parent.width
        model: panel.model
    }

    C.Button {
        id: button

        readonly property var mode: panel.model.file.afrmData.mode

        objectName: "record"
        anchors.bottom: parent.bottom
        width: parent.width

        // The caption keeps its words whole: on a narrow panel it is drawn
        // smaller rather than cut.
        contentItem: CText.Cell {
            text: button.mode.value ? qsTr("Stop record") : qsTr("Start record")
            shrinks: true
            fontShift: 4
            font.bold: button.mode.value
            color: button.mode.value ? "red" : button.palette.buttonText
        }

        onClicked: mode.value = !mode.value
    }
}
