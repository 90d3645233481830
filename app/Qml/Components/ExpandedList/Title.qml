import QtQuick
import ".." as C

// The title bar of a collapsible section: the title in white over the
// tertiary colour, with an up or down chevron at the right.
Rectangle {
    id: bar

    required property string name
    required property bool expanded
    property string srcImgUp: "qrc:/assets/up.svg"
    property string srcImgDown: "qrc:/assets/down.svg"
    readonly property var modelStyle: root.modelStyle

    width: parent ? parent.width : 0
    height: modelStyle.size.height.cell
    color: modelStyle.color.general.tertiary

    Image {
        id: arrow

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height * 0.7
        width: height
        sourceSize.width: width
        sourceSize.height: height
        source: bar.expanded ? bar.srcImgUp : bar.srcImgDown
    }

    C.Title {
        anchors.left: parent.left
        anchors.leftMargin: arrow.width
        anchors.right: arrow.left
        anchors.rightMargin: 2
        anchors.top: parent.top
        anchors.topMargin: 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        name: bar.name
        color: "white"
        verticalAlignment: Text.AlignVCenter
        // A title wider than the bar shrinks, down to three points below
        // the label size, before it wraps (between words) or loses its end.
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPointSize: Math.min(font.pointSize, modelSize.text.label - 3)
    }
}
