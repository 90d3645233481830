import QtQuick
import "../../../Components" as C
import "../../../Components/Text" as CText

// The column titles of the message outputs. An invisible switch takes the
// room of the rows' switches, so the period column lines up with theirs.
// The period column takes a third of the row, less where the message title
// needs the room (the rows take their period column from here); both titles
// are drawn at one size.
Rectangle {
    id: header

    readonly property real widthPeriod: Math.max(period.leastWidth,
                                                 Math.min(width * 0.3, width - room.width - 8 - message.leastWidth))
    readonly property var modelStyle: root.modelStyle

    height: modelStyle.size.height.cell + 8
    color: modelStyle.color.general.tertiary

    CText.SizeGroup {
        id: titles
    }

    CText.Title {
        id: message

        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.right: period.left
        anchors.rightMargin: 4
        horizontalAlignment: Text.AlignLeft
        color: "white"
        sizes: titles
        text: qsTr("Message")
    }

    CText.Title {
        id: period

        anchors.right: room.left
        width: header.widthPeriod
        color: "white"
        sizes: titles
        text: qsTr("Period, s")
    }

    C.Switch {
        id: room

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: false
    }
}
