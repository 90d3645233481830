import QtQuick
import "../Text" as CText
import "." as CSwitch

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
        wraps: true
        padding: row.paddingHeight
        leftPadding: row.paddingWidth
        rightPadding: row.paddingWidth
        text: row.param.name
    }

    CSwitch.Toggle {
        id: toggle

        anchors.right: parent.right
        anchors.verticalCenter: nameText.verticalCenter
        parameter: row.param

        onWritten: value => row.paramValueChanged(value)
    }
}
