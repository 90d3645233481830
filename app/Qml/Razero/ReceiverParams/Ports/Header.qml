import QtQuick
import "../../../Components" as C
import "../../../Components/Text" as CText

// The column titles of the message outputs. An invisible switch takes the
// room of the rows' switches, so the period column lines up with theirs.
Rectangle {
    id: header

    required property real widthPeriod
    readonly property var modelStyle: root.modelStyle

    height: modelStyle.size.height.cell + 8
    color: modelStyle.color.general.tertiary

    CText.Title {
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.right: period.left
        anchors.rightMargin: 4
        horizontalAlignment: Text.AlignLeft
        color: "white"
        text: qsTr("Message")
    }

    CText.Title {
        id: period

        anchors.right: room.left
        width: header.widthPeriod
        color: "white"
        text: qsTr("Period, s")
    }

    C.Switch {
        id: room

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: false
    }
}
