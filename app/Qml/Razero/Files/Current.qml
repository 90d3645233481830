import QtQuick
import QtQuick.Controls
import "../../Components" as C
import "../../Components/Enum" as CEnum
import "../../Components/Switch" as CSwitch
import "Current" as VCurrent
import "../../Components/Bottom.js" as Bottom

// The file the receiver is recording now. While nothing is recorded: the
// model's "No Data" text, the period of the default message set and
// "Start"; while a file is written: its row, whether closing it also stops
// the default messages, and "Close". Every value is the model's; the
// buttons only emit its signals. The rows scroll where they are taller than
// the panel (the least window).
StackView {
    id: stack

    required property var model

    clip: true

    initialItem: Flickable {
        id: control

        property alias model: stack.model
        readonly property var lastChild: Bottom.lastShown(control.contentItem)
        readonly property bool writing: model.writing

        width: stack.width
        height: stack.height
        contentWidth: width
        contentHeight: Bottom.of(lastChild)
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        C.Text {
            id: noData

            width: parent.width
            height: 2 * root.modelStyle.size.height.label
            anchors.top: parent.top
            visible: !control.writing
            text: control.model.noData
            color: "red"
            font.bold: true
            fontShift: 2
            opacity: 0.8
        }

        CEnum.ParamDynHgt {
            id: period

            anchors.top: noData.bottom
            anchors.topMargin: 8
            width: parent.width
            visible: !control.writing
            name: qsTr("Default message set period, s")
            model: control.model.startPeriod
            stack: stack
            widthValue: width * 0.3
        }

        C.Button {
            id: start

            // Wider on a narrow panel, as its caption needs.
            width: Math.min(control.width, Math.max(control.width / 2.5, implicitWidth))
            anchors.top: period.bottom
            anchors.topMargin: period.anchors.topMargin
            anchors.horizontalCenter: noData.horizontalCenter
            visible: !control.writing
            text: qsTr("Start")
            onClicked: control.model.startDefaultMessages()
        }

        VCurrent.List {
            id: list

            anchors.top: parent.top
            anchors.topMargin: period.anchors.topMargin
            visible: control.writing
            model: control.model
        }

        CSwitch.ParamDynHgt {
            id: closeMessages

            anchors.top: list.bottom
            anchors.topMargin: period.anchors.topMargin
            width: parent.width
            visible: control.writing
            param: ({ "name": qsTr("Stop default message set on close file"), "value": control.model.closeMessages })
            onParamValueChanged: checked => control.model.closeMessages = checked
        }

        C.Button {
            id: close

            // Wider on a narrow panel, as its caption needs.
            width: Math.min(control.width, Math.max(control.width / 2.5, implicitWidth))
            anchors.top: closeMessages.bottom
            anchors.topMargin: period.anchors.topMargin
            anchors.horizontalCenter: list.horizontalCenter
            visible: control.writing
            text: qsTr("Close")
            onClicked: control.model.closeFile()
        }
    }
}
