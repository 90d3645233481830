import QtQuick
import "../../../../../../../Components/TextField" as CTextField

// The seconds of a coordinate: any text, written as typed.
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
        width: 90
        height: part.height
        value: part.coord.second
        onSetValue: part.coord.second = text
    }

    Text {
        id: sign

        anchors.top: field.top
        anchors.topMargin: 6
        anchors.right: parent.right
        width: 10
        textFormat: Text.PlainText
        text: "\""
    }
}
