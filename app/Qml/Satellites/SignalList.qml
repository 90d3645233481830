import QtQuick
import "." as Satellites
import "List" as SatellitesList
import "../Components/Text" as CText

// The satellite table of a family whose model names each system's signals:
// per system a header with the system's title and its signal names
// (`freqAbbr(section, 1..)`), then one row per satellite with icon, number,
// elevation, azimuth, with `statusColumn` its status (a click explains it on
// the status line), and one value per role of `signalRoles`. With `fading` a
// satellite the receiver does not see is faded. Cells are laid out from the
// right edge.
Satellites.List {
    id: list

    // The roles of the signal values, left to right.
    required property var signalRoles
    property bool statusColumn: false
    property bool fading: false
    readonly property int signalCount: signalRoles.length
    readonly property int statusCount: statusColumn ? 1 : 0

    // A number wider than its column (a three-digit azimuth in a narrow
    // table) is drawn smaller, never cut or broken.
    component Cell: CText.Cell {
        width: list.widthCell
        shrinks: true
    }

    // A column name at the size its header's names share.
    component Title: CText.Title {
        width: list.widthCell
        sizes: parent ? parent.titles : null
    }

    // The x of a cell whose left edge lies `cells` cell widths left of the
    // right edge. From the right: signals, status, azimuth, elevation,
    // number.
    function fromRight(cells) {
        return widthList - cells * widthCell
    }

    listDelegate: Item {
        id: row

        required property string systemImage
        required property string satID
        required property string elevation
        required property string azimuth
        // The status and signal roles, read only where the table shows them.
        required property var model

        width: list.widthList
        height: list.heightCell
        opacity: list.fading && !row.model.visibleStatus ? 0.3 : 1

        SatellitesList.Icon {
            width: list.widthCell
            source: row.systemImage
        }

        Cell {
            x: list.fromRight(list.signalCount + list.statusCount + 3)
            text: row.satID
        }
        Cell {
            x: list.fromRight(list.signalCount + list.statusCount + 2)
            text: row.elevation
        }
        Cell {
            x: list.fromRight(list.signalCount + list.statusCount + 1)
            text: row.azimuth
        }
        Cell {
            objectName: "status"
            x: list.fromRight(list.signalCount + 1)
            visible: list.statusColumn
            text: list.statusColumn ? row.model.status : ""

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onClicked: mainModel.message(row.model.status + ": " + list.model.statusDesc(row.model.status))
            }
        }
        Repeater {
            model: list.signalRoles

            Cell {
                required property int index
                required property string modelData

                x: list.fromRight(list.signalCount - index)
                text: row.model[modelData]
            }
        }
    }

    // The header reads the view's context property `section`, so that a
    // header the view reuses for another section shows that section.
    listSectionDelegate: Rectangle {
        id: header

        readonly property CText.SizeGroup titles: CText.SizeGroup {}

        // The name of the section's signal `index` (from 1).
        function sn(index) {
            return list.model.freqAbbr(section, index)
        }

        width: list.widthList
        height: list.heightCell
        color: root.modelStyle.color.general.secondary

        Title {
            objectName: "title"
            anchors.left: parent.left
            font.pointSize: 11
            sizes: null
            text: list.model.title(section)
        }

        Title {
            x: list.fromRight(list.signalCount + list.statusCount + 3)
            text: qsTr("ID")
        }
        Title {
            x: list.fromRight(list.signalCount + list.statusCount + 2)
            text: qsTr("EL")
        }
        Title {
            x: list.fromRight(list.signalCount + list.statusCount + 1)
            text: qsTr("AZ")
        }
        Title {
            x: list.fromRight(list.signalCount + 1)
            visible: list.statusColumn
            text: qsTr("ST")
        }
        Repeater {
            model: list.signalCount

            Title {
                required property int index

                x: list.fromRight(list.signalCount - index)
                text: header.sn(index + 1)
            }
        }
    }
}
