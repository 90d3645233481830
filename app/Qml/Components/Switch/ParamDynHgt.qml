import QtQuick
import "../Text" as CText
import ".." as C

// A boolean parameter row whose name wraps over as many lines as it needs;
// the switch stays centred on the name. Writes as Switch/Param does.
Item {
    id: row

    required property var param
    property int paddingWidth: 0
    property int paddingHeight: 0

    signal paramValueChanged(checked: bool)

    implicitWidth: parent ? parent.width : 0
    height: Math.max(nameText.height, toggle.height)

    CText.Name {
        id: nameText

        anchors.right: toggle.left
        height: undefined
        maximumLineCount: undefined
        padding: row.paddingHeight
        leftPadding: row.paddingWidth
        rightPadding: row.paddingWidth
        text: row.param.name
    }

    C.Switch {
        id: toggle

        anchors.right: parent.right
        anchors.verticalCenter: nameText.verticalCenter
        checked: Boolean(row.param.value)

        onToggled: {
            if (checked === Boolean(row.param.value))
                return
            row.param.value = checked
            row.paramValueChanged(Boolean(row.param.value))
        }
    }
}
