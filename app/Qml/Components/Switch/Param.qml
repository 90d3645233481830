import QtQuick
import "../Text" as CText
import "." as CSwitch

// A row with one named boolean parameter and a switch at its right end. The
// switch follows `param.value`; only a toggle by the user writes the new
// state into `param.value` and reports it with `paramValueChanged`.
Item {
    id: row

    required property var param

    signal paramValueChanged(checked: bool)

    implicitWidth: parent ? parent.width : 0
    implicitHeight: root.modelStyle.size.height.cell

    CText.Name {
        anchors.right: toggle.left
        text: row.param.name
    }

    CSwitch.Toggle {
        id: toggle

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        parameter: row.param

        onWritten: value => row.paramValueChanged(value)
    }
}
