import QtQuick
import QtQuick.Controls
import "../../Components/Enum" as CEnum
import "../../Components/TextField" as CTextField
import "../../Components/Bottom.js" as Bottom

// The recording settings of the receiver: what it does when its memory is
// full, how long one file lasts, the file-name prefix and the kind of
// suffix. Labels, values and choices are the model's; a change goes to the
// receiver through the model. Durations outside 0..1440 are reported on
// the status line while they are typed; a commit clears that before the
// model writes, so that what the write reports (a change not sent) stays.
StackView {
    id: stack

    required property var model

    clip: true

    initialItem: Item {
        id: control

        property alias model: stack.model
        readonly property var lastChild: children.length > 0 ? children[children.length - 1] : null

        width: stack.width
        height: Bottom.of(lastChild)

        CEnum.Param {
            id: emmMode

            anchors.top: parent.top
            width: parent.width
            model: control.model.emmMode
            stack: stack
        }

        CTextField.Param {
            id: fileDuration

            anchors.top: emmMode.bottom
            width: parent.width
            param: control.model.fileDuration
            widthValue: width * 0.2
            valueValidator: IntValidator {
                id: val

                function error(v: string) {
                    mainModel.error(v)
                }

                function checkValid(value: int) {
                    if (value > top)
                        error(qsTr("File duration must be no greater than %1").arg(top))
                    else if (value < bottom)
                        error(qsTr("File duration must be no less than %1").arg(bottom))
                }

                function valid() {
                    error("")
                }

                bottom: 0
                top: 1440
            }

            onCheckValid: text => val.checkValid(text === "" ? 0 : parseInt(text, 10))
            onCommitting: val.valid()
        }

        CTextField.Param {
            id: fnamePrefix

            anchors.top: fileDuration.bottom
            width: parent.width
            param: control.model.fnamePrefix
        }

        CEnum.Param {
            anchors.top: fnamePrefix.bottom
            width: parent.width
            model: control.model.fnameMode
            stack: stack
        }
    }
}
