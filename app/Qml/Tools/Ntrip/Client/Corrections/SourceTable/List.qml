import QtQuick
import "../../../../../Components" as C
import "../../../../../Components/Text" as CText

// The streams of the caster: mount point, data format and whether it wants
// GGA. Press and hold shows or hides a stream's full line; a click makes its
// mount point the client's and closes the page.
ListView {
    id: list

    required property var stack
    readonly property real widthCellDef: width * 0.42
    readonly property real widthCellNmea: width - 2 * widthCellDef
    readonly property real heightCell: root.modelStyle.size.height.cell
    property bool showSelection: false

    clip: true

    header: Rectangle {
        width: list.width
        height: list.heightCell
        color: root.modelStyle.color.general.tertiary

        Row {
            anchors.fill: parent

            CText.Title {
                width: list.widthCellDef
                height: parent.height
                fontShift: 1
                color: "white"
                text: qsTr("Mount Point")
            }

            CText.Title {
                width: list.widthCellDef
                height: parent.height
                fontShift: 1
                color: "white"
                text: qsTr("Data Format")
            }

            CText.Title {
                width: list.widthCellNmea
                height: parent.height
                fontShift: 1
                color: "white"
                text: qsTr("Nmea")
            }
        }
    }

    delegate: Rectangle {
        id: row

        required property int index
        required property string mountPoint
        required property string dataFormat
        required property string nmea
        required property string fullInfo
        readonly property bool selected: list.currentIndex === index
        readonly property bool showSelection: list.showSelection

        width: list.width
        height: list.heightCell + (info.visible ? info.height : 0)
        radius: 2
        color: selected && showSelection ? root.modelStyle.color.general.secondary : "transparent"

        Row {
            id: cells

            width: parent.width
            height: list.heightCell

            CText.Cell {
                width: list.widthCellDef
                height: parent.height
                text: row.mountPoint
            }

            CText.Cell {
                width: list.widthCellDef
                height: parent.height
                text: row.dataFormat
            }

            CText.Cell {
                width: list.widthCellNmea
                height: parent.height
                text: row.nmea
            }
        }

        C.Text {
            id: info

            anchors.top: cells.bottom
            width: parent.width
            fontShift: -2
            maximumLineCount: undefined
            visible: text.length > 0
            text: ""
        }

        MouseArea {
            anchors.fill: parent

            onPressAndHold: info.text = info.visible ? "" : row.fullInfo
            onClicked: {
                list.showSelection = true
                list.currentIndex = row.index
                // A picked mount point is cleaned as a typed one is.
                list.model.select(row.mountPoint.replace(/[\u0000-\u001f\u007f]/g, ""))
                list.stack.pop()
            }
        }
    }
}
