import QtQuick
import ".." as C
import "../Text" as CText

// The title bar of a collapsible section: the title in white over the
// tertiary colour, with an up or down chevron at the right. A title wider
// than the bar breaks between its words into two lines, each taking at most
// half the bar, and shrinks where they do not fit, down to three points
// below the label size, rather than losing its end. The titles of one list
// are drawn at one size (`pointSize`, that of the most crowded title), which
// the bars that measure (`measures`) find in the list's size group.
Rectangle {
    id: bar

    required property string name
    required property bool expanded
    property string srcImgUp: "qrc:/assets/up.svg"
    property string srcImgDown: "qrc:/assets/down.svg"
    // The size of the list's titles; 0 draws the title at its own.
    property real pointSize: 0
    // The list's size group, which a bar that measures joins with the size
    // at which its title fits on its own.
    property CText.SizeGroup sizes: null
    readonly property bool measures: sizes !== null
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
        id: title

        readonly property real ownPointSize: modelSize.text.label + fontShift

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
        font.pointSize: bar.pointSize > 0 ? Math.min(ownPointSize, bar.pointSize) : ownPointSize
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPointSize: Math.min(font.pointSize, modelSize.text.label - 3)
        lineHeightMode: Text.ProportionalHeight
        lineHeight: height > 0 ? Math.min(1, height / 2 / metrics.height) : 1

        // The title at its own size: its lines keep the same share of the
        // bar at every size, as in the copy that measures it.
        FontMetrics {
            id: metrics
            font: Qt.font({ family: title.font.family, bold: title.font.bold, pointSize: title.ownPointSize })
        }
    }

    readonly property CText.SizeMember member: CText.SizeMember {
        of: title
        group: bar.sizes
        measures: bar.measures
        pointSize: title.ownPointSize
        floor: Math.min(title.ownPointSize, title.modelSize.text.label - 3)
    }
}
