import QtQuick

// One elevation ring of the sky plot with its two labels: a fixed ring
// (thin, labels at its left and top) or the elevation-mask ring (thick,
// labels at its right and bottom).
Item {
    id: circle

    required property int degrees
    property bool staticCircle: true
    property bool visibleCircle: true
    property bool visibleText: true

    component Sign: Text {
        text: circle.degrees + "\u00B0"
        textFormat: Text.PlainText
        // On a small plot the labels shrink with it, so that the left and
        // top labels of the innermost ring stay apart.
        font.pointSize: Math.max(6, Math.min(14, circle.width / 18))
        font.bold: true
        color: "lightgray"
        visible: circle.visibleText
    }

    anchors.fill: parent

    Rectangle {
        id: ring

        objectName: "ring"
        width: circle.width - circle.width * circle.degrees / 90
        height: width
        anchors.centerIn: parent
        visible: circle.visibleCircle
        radius: width
        color: "transparent"
        border.width: circle.staticCircle ? 1 : 4
        border.color: "lightgray"
    }

    Sign {
        anchors.verticalCenter: ring.verticalCenter
        anchors.left: circle.staticCircle ? ring.left : undefined
        anchors.leftMargin: 4
        anchors.right: circle.staticCircle ? undefined : ring.right
        anchors.rightMargin: 6
    }

    Sign {
        anchors.horizontalCenter: ring.horizontalCenter
        anchors.top: circle.staticCircle ? ring.top : undefined
        anchors.topMargin: 4
        anchors.bottom: circle.staticCircle ? undefined : ring.bottom
        anchors.bottomMargin: 4
    }
}
