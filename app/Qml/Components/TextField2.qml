import QtQuick
import "TextField" as CTextField

// The single-line text input for a value of any type: the text is assigned
// from `value` whenever `value` is given again, also an equal one (it is
// not bound to it; see TextField for a field that keeps what the user
// typed), and the field can carry an eye button that shows or hides a
// password. Control characters are removed from every edit.
CTextField.Styled {
    required property var value

    onValueChanged: showValue()

    Component.onCompleted: restore()
}
