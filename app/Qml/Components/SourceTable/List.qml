import QtQuick
import ".." as C
import "../Text" as CText

// The streams of a caster's source table: mount point and data format, and
// with `nmeaColumn` whether the stream wants GGA. With `fullInfo` a press
// and hold shows or hides a stream's full line. A click on a stream selects
// it, hands its mount point to `picked` and closes the page. With
// `intoCommand` (a mount point that goes into a receiver command) one that
// could not go there (a control character, "," or "$") is refused on the
// status line instead, and the page stays for another choice.
ListView {
    id: list

    required property var stack
    property bool nmeaColumn: false
    property bool fullInfo: false
    readonly property real widthCellDef: nmeaColumn ? width * 0.42 : width / 2
    readonly property real widthCellNmea: width - 2 * widthCellDef
    readonly property real heightCell: root.modelStyle.size.height.cell
    property bool showSelection: false
    property bool intoCommand: true

    signal picked(string mountPoint)

    component Title: CText.Title {
        width: list.widthCellDef
        height: parent.height
        fontShift: 1
        color: "white"
    }

    component Cell: CText.Cell {
        width: list.widthCellDef
        height: parent.height
    }

    function acceptable(mountPoint) {
        return !/[\u0000-\u001f\u007f,$]/.test(mountPoint)
    }

    function pick(index, mountPoint) {
        if (intoCommand && !acceptable(mountPoint)) {
            mainModel.error(qsTr("The mount point may not hold \",\", \"$\" or a control character"))
            return
        }
        showSelection = true
        currentIndex = index
        picked(mountPoint)
        stack.pop()
    }

    clip: true

    header: Rectangle {
        width: list.width
        height: list.heightCell
        color: root.modelStyle.color.general.tertiary

        Row {
            anchors.fill: parent

            Title {
                text: qsTr("Mount Point")
            }

            Title {
                text: qsTr("Data Format")
            }

            Title {
                width: list.widthCellNmea
                visible: list.nmeaColumn
                text: qsTr("Nmea")
            }
        }
    }

    delegate: Rectangle {
        id: row

        required property int index
        required property string mountPoint
        required property string dataFormat
        // The other roles (`nmea`, `fullInfo`), read only where the list
        // shows them.
        required property var model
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

            Cell {
                text: row.mountPoint
            }

            Cell {
                text: row.dataFormat
            }

            Cell {
                width: list.widthCellNmea
                visible: list.nmeaColumn
                text: list.nmeaColumn ? row.model.nmea : ""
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

            // Without full lines a long press stays a click.
            onPressAndHold: (mouse) => {
                if (list.fullInfo)
                    info.text = info.visible ? "" : row.model.fullInfo
                else
                    mouse.accepted = false
            }
            onClicked: list.pick(row.index, row.mountPoint)
        }
    }
}
