import QtQuick
import "../../Components/Button" as CButton

// The Send button of the command lines.
CButton.Send {
    readonly property bool android: root.android
}
