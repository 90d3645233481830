import QtQuick
import "../Text" as CText
import ".." as C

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

    C.Switch {
        id: toggle

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        checked: Boolean(row.param.value)

        onToggled: {
            if (checked === Boolean(row.param.value))
                return
            row.param.value = checked
            row.paramValueChanged(Boolean(row.param.value))
        }
    }
}
