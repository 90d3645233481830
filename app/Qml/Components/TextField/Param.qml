import QtQuick
import "../Text" as CText
import "." as CTextField

// An editable parameter row: `param.name` at the left and a commit-on-finish
// field at the right showing `param.value`. Every edit is reported by
// `checkValid(text)`; a commit writes the text into `param.value` and emits
// `valid()`; `outOfBounds()`, emitted by the row's user, puts the value back
// into the field, which goes on following `param.value`. In password mode
// the text is masked and the eye button shows or hides it.
Item {
    id: row

    required property var param
    property real widthValue: width * 0.3
    property real widthName: width - widthValue - 4
    property var valueValidator: null
    property string valueMask: ""
    property real valueMaxLength: 32767
    property bool passwordMode: false

    signal checkValid(text: string)
    signal valid()
    signal outOfBounds()

    implicitWidth: parent ? parent.width : 0
    implicitHeight: root.modelStyle.size.height.cell

    onOutOfBounds: field.text = field.value

    CText.Name {
        text: row.param.name
        width: row.widthName
        height: row.height
        anchors.verticalCenter: field.verticalCenter
    }

    CTextField.Accepted {
        id: field

        width: row.widthValue
        height: row.height
        anchors.right: parent.right
        value: row.param.value
        validator: row.valueValidator
        inputMask: row.valueMask
        maximumLength: Math.trunc(row.valueMaxLength)
        echoMode: row.passwordMode ? TextInput.Password : TextInput.Normal
        passwordMaskDelay: 300
        passwordEye: row.passwordMode

        onTextEdited: row.checkValid(text)
        onSetValue: {
            row.param.value = text
            row.valid()
        }
    }
}
