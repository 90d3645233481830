import QtQuick
import "../../Components" as C

// The details of the picked point: latitude, longitude, height, solution
// and the UTC time at which it arrived.
Column {
    id: block

    required property var model
    readonly property var lines: [
        { name: qsTr("Latitude"), value: block.model.lat },
        { name: qsTr("Longitude"), value: block.model.lon },
        { name: qsTr("Height, m"), value: block.model.hgt },
        { name: qsTr("Solution"), value: block.model.sol },
        { name: qsTr("Time (UTC)"), value: block.model.time }
    ]

    width: parent ? parent.width : 0

    Repeater {
        model: block.lines

        Item {
            id: line

            required property var modelData

            width: block.width
            height: Math.max(name.height, value.height)

            C.Text {
                id: name

                anchors.left: parent.left
                width: parent.width / 2
                height: undefined
                maximumLineCount: undefined
                horizontalAlignment: Text.AlignLeft
                color: "grey"
                font.bold: true
                text: line.modelData.name
            }

            C.Text {
                id: value

                anchors.right: parent.right
                width: parent.width / 2
                height: undefined
                maximumLineCount: undefined
                horizontalAlignment: Text.AlignRight
                color: "grey"
                font.bold: true
                text: line.modelData.value
            }
        }
    }
}
