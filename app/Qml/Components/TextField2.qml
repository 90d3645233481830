import QtQuick
import "TextField" as CTextField

// The single-line text input for a value of any type: the text is assigned
// from `value` whenever `value` changes (it is not bound to it), and the
// field can carry an eye button that shows or hides a password. Control
// characters are removed from every edit.
CTextField.Styled {
    required property var value

    onValueChanged: text = value

    Component.onCompleted: text = value
}
