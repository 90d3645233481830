import QtQuick
import "../../../../Components/Text" as CText

// The column titles of a profile's table.
Rectangle {
    id: header

    required property real widthPort
    required property real widthName
    required property real widthPeriod
    readonly property var modelStyle: root.modelStyle

    height: modelStyle.size.height.cell
    color: modelStyle.color.general.secondary

    CText.Name {
        id: port

        width: header.widthPort
        color: name.color
        font.bold: name.font.bold
        text: qsTr("Port")
    }

    CText.Title {
        id: name

        width: header.widthName
        anchors.left: port.right
        text: qsTr("Name")
    }

    CText.Title {
        id: trigger

        width: header.widthName
        anchors.left: name.right
        text: qsTr("Trigger")
    }

    CText.Title {
        id: period

        width: header.widthPeriod
        anchors.left: trigger.right
        text: qsTr("Period, s")
    }

    CText.Title {
        anchors.left: period.right
        anchors.right: parent.right
        text: qsTr("Offset, s")
    }
}
