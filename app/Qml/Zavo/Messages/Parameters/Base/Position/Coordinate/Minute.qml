import QtQuick
import "../../../../../../Components" as C
import "." as VCoordinate

// The minutes of a coordinate, with the minute sign.
Item {
    id: part

    required property string param

    // The user typed in the field since the model's value last changed.
    property bool edited: false
    readonly property alias text: field.text

    height: parent ? parent.height : 0
    width: field.width + 10 + 4

    C.TextField {
        id: field

        width: 26
        value: part.param
        inputMask: "00"
        onTextEdited: part.edited = true
        onValueChanged: part.edited = false
    }

    VCoordinate.Sign {
        anchors.left: field.right
        anchors.leftMargin: 2
        anchors.top: field.top
        anchors.topMargin: 4
        text: "'"
    }
}
