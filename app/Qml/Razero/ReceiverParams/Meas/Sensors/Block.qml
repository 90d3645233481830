import QtQuick
import "../../../../Components/Text" as CText
import "../../../../Components/Bottom.js" as Bottom
import "." as VSensors

// A sensor's block: its subtitle `title` over the readings declared in it
// while the sensor's reading is valid, else over "No Data".
Item {
    id: block

    required property var model
    required property string title
    default property alias readings: rows.data
    // The last child shown: the rows while the reading is valid, else "No Data".
    readonly property var lastChild: model.valid ? rows : noData

    height: Bottom.of(lastChild)

    CText.Subtitle {
        id: subtitle

        anchors.topMargin: 4
        text: block.title
    }

    Item {
        id: rows

        width: parent.width
        anchors.top: subtitle.bottom
        height: childrenRect.height
        visible: block.model.valid
    }

    VSensors.NoData {
        id: noData

        width: parent.width
        anchors.top: subtitle.bottom
        visible: !block.model.valid
    }
}
