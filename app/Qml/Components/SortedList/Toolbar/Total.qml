import QtQuick
import "../../Text" as CText

// "Total files: " and the count at the right end of a file-list tool bar,
// as high as the bar; its user anchors its left, 8 right of the last button.
// Where the bar is narrow both shrink together, the words kept whole.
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
        shrinks: true
        sizes: texts
    }

    CText.SizeGroup {
        id: texts
    }

    // The count is as wide as it is at its own size: its width does not
    // follow the size the two share.
    Value {
        id: value_

        width: countMetrics.font.pointSize > 0 ? Math.ceil(countMetrics.advanceWidth(text)) + 2 : 0
        anchors.rightMargin: 4
        // No count before the receiver has listed its files.
        text: total.count < 0 ? "" : total.count.toString()
    }

    FontMetrics {
        id: countMetrics

        font.family: value_.font.family
        font.bold: true
        font.pointSize: value_.pointSize
    }

    Value {
        anchors.left: parent.left
        anchors.right: value_.left
        anchors.rightMargin: 8
        text: qsTr("Total files: ")
    }
}
