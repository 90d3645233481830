import QtQuick
import "../../../../../../../Components/TextField" as CTextField

// The degrees of a coordinate: a whole number within the row's bounds,
// written as typed.
Item {
    id: part

    required property var coord
    required property var degreeValidator

    implicitWidth: field.width + 2 + sign.width
    implicitHeight: parent ? parent.height : 0

    CTextField.Accepted {
        id: field

        anchors.top: parent.top
        anchors.right: sign.left
        anchors.rightMargin: 2
        width: 36
        height: part.height
        value: part.coord.degree
        validator: part.degreeValidator
        onSetValue: part.coord.degree = text
    }

    Text {
        id: sign

        anchors.top: field.top
        anchors.topMargin: 6
        anchors.right: parent.right
        width: 10
        textFormat: Text.PlainText
        text: "\u00b0"
    }
}
