import QtQuick
import "../../Text" as CText

// "Total files: " and the count at the right end of a file-list tool bar.
Item {
    id: total

    required property int count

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
