import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as QQC
import "TextField" as CTextField
import "TextField/Field.js" as Field

// The single-line text input of the views: a filled field in the program's
// style that shows the string `value`. It follows `value`: every change of
// `value` puts it into the text, also after code has assigned the text (the
// control-character filter, a restore), while the user's edits stay until
// `value` changes again. Control characters are removed from every edit.
QQC.TextField {
    id: field

    required property string value
    property int fontShift: 0
    // Shows the eye button that hides or shows a secret.
    property bool passwordEye: false
    readonly property var modelStyle: root.modelStyle
    readonly property var modelSize: modelStyle.size
    readonly property var modelColorGeneral: modelStyle.color.general

    implicitHeight: modelSize.height.cell
    Material.accent: modelColorGeneral.primary
    Material.background: modelColorGeneral.background
    font.pointSize: modelSize.text.label + fontShift
    horizontalAlignment: TextInput.AlignRight
    leftPadding: 1
    rightPadding: passwordEye ? eye.width + 4 : 4

    onValueChanged: text = value
    onTextEdited: Field.filter(field)

    Component.onCompleted: {
        text = value
        Field.fill(field, field.Material.backgroundColor)
    }

    CTextField.Eye {
        id: eye
        field: field
    }
}
