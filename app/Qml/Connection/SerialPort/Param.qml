import QtQuick
import "../../Components/Enum" as CEnum
import "../../Components/Text" as CText

// One serial line parameter: its caption and the current choice; a click
// anywhere on the row opens the choices.
Item {
    id: row

    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: label.height

    CText.Name {
        id: label

        width: (row.width - 2 * anchors.leftMargin - 2) / 2
        text: row.model.name
    }

    CEnum.Cell {
        anchors.left: parent.left
        anchors.leftMargin: label.anchors.leftMargin + label.anchors.leftMargin
        anchors.right: parent.right
        anchors.rightMargin: 2
        model: row.model
        stack: row.stack
    }
}
