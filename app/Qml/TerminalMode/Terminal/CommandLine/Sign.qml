import QtQuick
import "../../../Components/Enum" as CEnum
import "../../../Components/TextField" as CTextField

// The line-end choice of the command line: a cell that opens the choice on
// the side stack and, while the custom sign is chosen, the field for it.
Item {
    id: control

    required property var model
    required property var stack

    width: sign.width + (model.isCustomSign ? custom.anchors.leftMargin + custom.width : 0)
    anchors.rightMargin: 16

    CEnum.Cell {
        id: sign

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: control.height
        model: control.model
        stack: control.stack

        // Opens the choice without taking the focus; an open choice stays,
        // another open panel gives way to it.
        MouseArea {
            anchors.fill: parent

            onClicked: {
                const stack = control.stack
                if (stack.depth > 1) {
                    if (stack.currentItem.model === control.model)
                        return
                    stack.pop()
                }
                stack.push(sign.source, sign.props)
            }
        }
    }

    CTextField.Accepted {
        id: custom

        anchors.left: sign.right
        anchors.leftMargin: 8
        anchors.verticalCenter: sign.verticalCenter
        width: 40
        horizontalAlignment: TextInput.AlignLeft
        value: control.model.customSign
        visible: control.model.isCustomSign

        onSetValue: control.model.customSign = text
    }
}
