import QtQuick
import "../../../../../../../Components/TextField" as CTextField

// The minutes of a coordinate: any whole number, written as typed.
Item {
    id: part

    required property var coord

    implicitWidth: field.width + 2 + sign.width
    implicitHeight: parent ? parent.height : 0

    CTextField.Accepted {
        id: field

        anchors.top: parent.top
        anchors.right: sign.left
        anchors.rightMargin: 2
        width: 30
        height: part.height
        value: part.coord.minute
        validator: IntValidator {}
        onSetValue: part.coord.minute = text
    }

    Text {
        id: sign

        anchors.top: field.top
        anchors.topMargin: 6
        anchors.right: parent.right
        width: 10
        textFormat: Text.PlainText
        text: "'"
    }
}
