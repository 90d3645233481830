import QtQuick
import "../../../../../Components" as C

// The title of a recording slot card, "Slot" and the slot's name, with the
// switch that makes the slot take part in recording.
Item {
    id: title

    required property var model
    required property int index
    readonly property var file: model.file
    readonly property var files: file.requestData.files.values
    readonly property var modelStyle: root.modelStyle

    height: modelStyle.size.height.label

    Text {
        anchors.left: parent.left
        anchors.right: available.left
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        font.pointSize: 18
        font.bold: true
        color: title.modelStyle.color.general.primary
        elide: Text.ElideLeft
        textFormat: Text.PlainText
        text: qsTr("Slot %1").arg(String(title.files[title.index]).toUpperCase())
    }

    C.Switch {
        id: available

        readonly property var param: title.file.dynamicData[title.index].defaultData.recordAvailable

        objectName: "available"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        rightPadding: 0
        checked: param.value
        onClicked: param.value = checked

        // A click replaces the binding: what the receiver holds is shown
        // again whenever the model reports it.
        Connections {
            target: available.param

            function onValueChanged() {
                available.checked = available.param.value
            }
        }
    }
}
