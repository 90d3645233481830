import QtQuick
import "../../Components/Enum" as CEnum
import "../../Components/TextField" as CTextField

// The line-end selector: the chosen line end (a click opens the choice on
// the side stack) and, for the custom one, its own text.
Item {
    id: sign

    required property var model
    required property var stack

    width: model.isCustomSign ? 128 : 80

    CEnum.Cell {
        id: cell

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: sign.height
        model: sign.model
        stack: sign.stack
    }

    CTextField.Accepted {
        id: custom

        anchors.left: cell.right
        anchors.leftMargin: 8
        anchors.verticalCenter: cell.verticalCenter
        width: 40
        height: root.modelStyle.size.height.cell
        visible: sign.model.isCustomSign
        value: sign.model.customSign
        horizontalAlignment: TextInput.AlignLeft
        onSetValue: sign.model.customSign = text
    }
}
