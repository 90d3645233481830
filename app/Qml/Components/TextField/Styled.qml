import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as QQC
import "." as CTextField
import "Field.js" as Field

// The single-line text input of the views without its value: a filled
// field in the program's style, right-aligned, with the eye button that
// hides or shows a secret where `passwordEye` is set. Control characters
// are removed from every edit. TextField and TextField2 give it the value
// it shows.
QQC.TextField {
    id: field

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

    onTextEdited: Field.filter(field)

    Component.onCompleted: Field.fill(field, field.Material.backgroundColor)

    CTextField.Eye {
        id: eye
        field: field
    }
}
