import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as QQC
import "TextField" as CTextField
import "TextField/Field.js" as Field

// The single-line text input for a value of any type: the text is assigned
// from `value` whenever `value` changes (it is not bound to it), and the
// field can carry an eye button that shows or hides a password. Control
// characters are removed from every edit.
QQC.TextField {
    id: field

    required property var value
    property int fontShift: 0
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
