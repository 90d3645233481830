import QtQuick
import "../../../Components/Text" as CText

// The serial ports present, each with the system's short description; a
// click chooses one and goes back.
Item {
    id: content

    required property var modelPort
    required property var stack

    ListView {
        id: list

        anchors.fill: parent
        clip: true
        model: content.modelPort.values
        currentIndex: content.modelPort.index

        onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Center)

        delegate: Rectangle {
            id: row

            required property int index
            required property string modelData
            readonly property string info: content.modelPort.valueInfo(index)
            readonly property bool hasInfo: info !== ""

            width: list.width
            height: root.modelStyle.size.height.cell * 1.3
            color: index === list.currentIndex ? root.modelStyle.color.general.secondary : "transparent"

            CText.Cell {
                id: portName

                anchors.verticalCenter: undefined
                anchors.top: parent.top
                height: row.hasInfo ? row.height / 2 : row.height
                topPadding: row.hasInfo ? 4 : 0
                text: row.modelData
                fontShift: 2
            }

            CText.Cell {
                anchors.verticalCenter: undefined
                anchors.top: portName.bottom
                anchors.bottom: parent.bottom
                height: undefined
                bottomPadding: 4
                visible: row.hasInfo
                text: row.info
                fontShift: -2
            }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (content.modelPort.index !== row.index)
                        content.modelPort.index = row.index
                    content.stack.pop()
                }
            }
        }
    }
}
