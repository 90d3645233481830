import QtQuick
import "../../Text" as CText

// "Total files: " and the count at the right end of a file-list tool bar,
// as high as the bar; its user anchors its left, 8 right of the last button.
Item {
    id: total

    required property int count

    anchors.leftMargin: 8
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: 4
    height: parent ? parent.height : 0

    component Value: CText.Value {
        width: undefined
        height: total.height
        color: "white"
        font.bold: true
        fontShift: 4
    }

    Value {
        id: value_
        anchors.rightMargin: 4
        text: total.count.toString()
    }

    Value {
        anchors.left: parent.left
        anchors.right: value_.left
        anchors.rightMargin: 8
        text: qsTr("Total files: ")
    }
}
