import QtQuick
import ".." as C
import "../Text" as CText
import "../Text/Columns.js" as Columns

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
    // The columns take their shares of the width; on a narrow list each
    // keeps at least what its title needs (its words whole at the titles'
    // least size), the others giving that room up (Columns.js).
    readonly property real widthCellDef: nmeaColumn ? width * 0.42 : width / 2
    readonly property var widths: Columns.split([widthCellDef, widthCellDef, width - 2 * widthCellDef],
                                                headerItem ? headerItem.needs : [0, 0, 0])
    readonly property real widthCellMount: widths[0]
    readonly property real widthCellFormat: widths[1]
    readonly property real widthCellNmea: widths[2]
    readonly property real heightCell: root.modelStyle.size.height.cell
    property bool showSelection: false
    property bool intoCommand: true

    signal picked(string mountPoint)

    // The titles keep a pixel from their cells' edges, so that two never
    // touch, and may get a point smaller than other titles do: in Russian
    // the three need that to stand whole side by side on the page of a
    // tools panel at the least window (160 px wide).
    component Title: CText.Title {
        width: list.widthCellDef
        height: parent.height
        leftPadding: 1
        rightPadding: 1
        fontShift: 1
        minimumPointSize: modelSize.text.label - 4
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
        id: header

        // The least widths of the columns, as their titles need them: each
        // title whole in two lines of its smallest size, its words parted
        // where the wider line is the narrowest.
        readonly property var needs: [twoLines(mount), twoLines(format), list.nmeaColumn ? twoLines(nmea) : 0]

        function twoLines(title) {
            const words = title.text.split(/\s+/)
            const advance = part => part === "" ? 0 : Math.ceil(least.advanceWidth(part)) + 1
            let narrowest = Infinity
            for (let i = 1; i <= words.length; ++i)
                narrowest = Math.min(narrowest, Math.max(advance(words.slice(0, i).join(" ")),
                                                         advance(words.slice(i).join(" "))))
            return narrowest + title.leftPadding + title.rightPadding
        }

        width: list.width
        height: list.heightCell
        color: root.modelStyle.color.general.tertiary

        FontMetrics {
            id: least

            font.family: mount.font.family
            font.bold: mount.font.bold
            font.pointSize: mount.minimumPointSize
        }

        Row {
            anchors.fill: parent

            Title {
                id: mount

                width: list.widthCellMount
                text: qsTr("Mount Point")
            }

            Title {
                id: format

                width: list.widthCellFormat
                text: qsTr("Data Format")
            }

            Title {
                id: nmea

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

            // The mount point the user picks by, often one of a network's
            // stations named alike: on one line, drawn smaller where its
            // column is too narrow, down to three points below its size,
            // and cut in its middle where it is longer still.
            Cell {
                width: list.widthCellMount
                wrapMode: Text.NoWrap
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: modelSize.text.label - 3
                elide: Text.ElideMiddle
                text: row.mountPoint
            }

            Cell {
                width: list.widthCellFormat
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
