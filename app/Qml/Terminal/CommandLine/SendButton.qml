import QtQuick
import "../../Components/Button" as CButton

// The Send button of the command lines, at the right end of its row.
CButton.Send {
    readonly property bool android: root.android

    width: android ? 120 : 160
    height: parent ? parent.height : 0
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: 8
}
