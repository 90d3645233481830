import QtQuick
import "." as C

// The title bar of a stacked page, along the top of the page: a back arrow
// that pops `stack` and the title centred over the whole bar.
Item {
    id: bar

    required property string name
    required property var stack

    anchors.top: parent ? parent.top : undefined
    width: parent ? parent.width : 0
    height: 35

    Image {
        id: arrow

        readonly property string srcIdle: "qrc:/assets/backA"
        readonly property string srcFocus: "qrc:/assets/backF"

        anchors.left: parent.left
        anchors.top: parent.top
        height: parent.height * 0.8
        width: height
        sourceSize.width: width
        sourceSize.height: height
        opacity: 0.8
        source: srcIdle

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onContainsMouseChanged: arrow.source = containsMouse ? arrow.srcFocus : arrow.srcIdle
            onClicked: bar.stack.pop()
        }
    }

    C.Title {
        height: parent.height
        anchors.left: arrow.right
        anchors.leftMargin: 2
        anchors.right: parent.right
        anchors.rightMargin: arrow.width + anchors.leftMargin
        name: bar.name
    }
}
