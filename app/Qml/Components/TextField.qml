import QtQuick
import "TextField" as CTextField

// The single-line text input of the views: a filled field in the program's
// style that shows the string `value`. It follows `value`: every change of
// `value` puts it into the text, also after code has assigned the text (the
// control-character filter, a restore), while the user's edits stay until
// `value` changes again; a field that keeps what the user typed
// (`keepsTyped`) shows a new value only once the user's edit is over and
// the typed text committed or put back. Control characters are removed
// from every edit.
CTextField.Styled {
    required property string value

    onValueChanged: showValue()

    Component.onCompleted: restore()
}
