import QtQuick
import "../../../../Components/Text" as CText

// The column titles of a profile's table, at one size.
Rectangle {
    id: header

    required property real widthPort
    required property real widthName
    required property real widthTrigger
    required property real widthPeriod
    readonly property var modelStyle: root.modelStyle
    // The least widths of the columns, as their titles need them.
    readonly property var needs: [port.leastWidth, name.leastWidth, trigger.leastWidth, period.leastWidth,
                                  offset.leastWidth]

    height: modelStyle.size.height.cell
    color: modelStyle.color.general.secondary

    // The titles at one size.
    CText.SizeGroup {
        id: titles
    }

    CText.Name {
        id: port

        width: header.widthPort
        color: name.color
        font.bold: name.font.bold
        sizes: titles
        text: qsTr("Port")
    }

    CText.Title {
        id: name

        width: header.widthName
        anchors.left: port.right
        sizes: titles
        text: qsTr("Name")
    }

    CText.Title {
        id: trigger

        width: header.widthTrigger
        anchors.left: name.right
        sizes: titles
        text: qsTr("Trigger")
    }

    CText.Title {
        id: period

        width: header.widthPeriod
        anchors.left: trigger.right
        sizes: titles
        text: qsTr("Period, s")
    }

    CText.Title {
        id: offset

        anchors.left: period.right
        anchors.right: parent.right
        sizes: titles
        text: qsTr("Offset, s")
    }
}
