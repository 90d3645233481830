import QtQuick
import "../../../../../Components/Text" as CText

// The networks the receiver sees with their signal strength; a click takes
// the network's name and closes the page.
ListView {
    id: list

    required property var stack
    readonly property var modelStyle: root.modelStyle
    readonly property var modelColorGeneral: modelStyle.color.general
    readonly property real widthName: width * 0.8
    readonly property real widthRssi: width - widthName
    readonly property real heightCell: modelStyle.size.height.cell
    property bool showSelection: false

    clip: true

    header: Rectangle {
        width: list.width
        height: list.heightCell
        color: list.modelColorGeneral.tertiary

        CText.Title {
            width: list.widthName
            color: "white"
            fontShift: 1
            text: qsTr("Name")
        }

        CText.Title {
            x: list.widthName
            width: list.widthRssi
            color: "white"
            fontShift: 1
            text: qsTr("RSSI")
        }
    }

    delegate: Rectangle {
        id: row

        required property int index
        required property string name
        required property var rssi

        width: list.width
        height: nameCell.height
        radius: 2
        color: list.showSelection && list.currentIndex === index ? list.modelColorGeneral.secondary : "transparent"

        CText.Cell {
            id: nameCell

            anchors.verticalCenter: undefined
            anchors.top: parent.top
            width: list.widthName
            text: row.name
        }

        CText.Cell {
            x: list.widthName
            anchors.verticalCenter: nameCell.verticalCenter
            width: list.widthRssi
            text: String(row.rssi)
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                list.showSelection = true
                list.currentIndex = row.index
                list.model.select(row.name)
                list.stack.pop()
            }
        }
    }
}
