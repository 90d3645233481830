import QtQuick
import "../../../../../Components/Text" as CText

// The recent casters, newest first; a click makes the caster the client's
// and closes the page.
ListView {
    id: list

    required property var stack
    required property var modelRecents
    readonly property var modelStyle: root.modelStyle
    readonly property var modelColorGeneral: root.modelStyle.color.general
    readonly property real widthCell: width / 2
    readonly property real heightCell: root.modelStyle.size.height.cell
    property bool showSelection: false

    clip: true
    model: modelRecents

    header: Rectangle {
        width: list.width
        height: list.heightCell
        color: list.modelColorGeneral.tertiary

        CText.Title {
            anchors.left: parent.left
            width: list.widthCell
            height: parent.height
            fontShift: 1
            color: "white"
            text: qsTr("Host")
        }

        CText.Title {
            x: list.widthCell
            width: list.widthCell
            height: parent.height
            fontShift: 1
            color: "white"
            text: qsTr("Port")
        }
    }

    delegate: Rectangle {
        id: row

        required property int index
        required property string host
        required property int port
        readonly property bool selected: list.currentIndex === index && list.showSelection

        width: list.width
        height: list.heightCell
        radius: 2
        color: selected ? list.modelColorGeneral.secondary : "transparent"

        CText.Cell {
            anchors.left: parent.left
            width: list.widthCell
            height: parent.height
            text: row.host
        }

        CText.Cell {
            x: list.widthCell
            width: list.widthCell
            height: parent.height
            text: row.port
        }

        MouseArea {
            anchors.fill: parent

            onClicked: {
                list.showSelection = true
                list.currentIndex = row.index
                list.modelRecents.select(row.host, row.port)
                list.stack.pop()
            }
        }
    }
}
