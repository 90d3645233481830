import QtQuick
import "../../Satellites" as Satellites
import "../../Satellites/List" as SatellitesList
import "../../Components/Text" as CText

// The satellite table of a Razero receiver: per system a header with the
// system's title and its column names, then one row per satellite with
// icon, number, elevation, azimuth, status and six signal-to-noise values.
// A click on a status explains it on the status line.
Satellites.List {
    id: list

    // A number wider than its column (a three-digit azimuth in a narrow
    // table) is drawn smaller, never cut or broken.
    component Cell: CText.Cell {
        width: list.widthCell
        shrinks: true
    }

    // A column name, on the header's line under the system's title, at the
    // size its header's names share.
    component Title: CText.Title {
        width: list.widthCell
        anchors.verticalCenterOffset: list.heightTitle / 2
        sizes: parent ? parent.titles : null
    }

    listDelegate: Item {
        id: row

        required property string systemImage
        required property bool visibleStatus
        required property string satID
        required property string elevation
        required property string azimuth
        required property string status
        required property string snr1
        required property string snr2
        required property string snr3
        required property string snr4
        required property string snr5
        required property string snr6

        width: list.widthList
        height: list.heightCell
        opacity: visibleStatus ? 1 : 0.3

        SatellitesList.Icon {
            id: icon

            width: list.widthCell
            source: row.systemImage
        }

        Cell {
            id: sn6
            anchors.right: parent.right
            text: row.snr6
        }
        Cell {
            id: sn5
            anchors.right: sn6.left
            text: row.snr5
        }
        Cell {
            id: sn4
            anchors.right: sn5.left
            text: row.snr4
        }
        Cell {
            id: sn3
            anchors.right: sn4.left
            text: row.snr3
        }
        Cell {
            id: sn2
            anchors.right: sn3.left
            text: row.snr2
        }
        Cell {
            id: sn1
            anchors.right: sn2.left
            text: row.snr1
        }
        Cell {
            id: st
            objectName: "status"
            anchors.right: sn1.left
            text: row.status

            MouseArea {
                anchors.fill: parent
                onClicked: mainModel.message(row.status + ": " + list.model.statusDesc(row.status))
            }
        }
        Cell {
            id: az
            anchors.right: st.left
            text: row.azimuth
        }
        Cell {
            id: el
            anchors.right: az.left
            text: row.elevation
        }
        Cell {
            id: number
            anchors.right: el.left
            text: row.satID
        }
    }

    heightSection: heightCell + heightTitle

    // The header reads the view's context property `section`: a header that
    // the view reuses for another section gets the new one only there, a
    // declared property would keep the section it was made for. The system's
    // title stands on a line of its own over the column names; it is asked
    // for again on every rebuild of the model.
    listSectionDelegate: Rectangle {
        id: header

        // Bumped on every rebuild of the model.
        property int rebuilds: 0
        readonly property CText.SizeGroup titles: CText.SizeGroup {}

        function getTitle() {
            return list.model.title(section)
        }

        function getSn(index) {
            return list.model.snrAbbr(section, index)
        }

        width: list.widthList
        height: list.heightSection
        color: root.modelStyle.color.general.secondary

        Connections {
            target: list.model

            function onRebuildOccured() {
                ++header.rebuilds
            }
        }

        SatellitesList.SectionTitle {
            id: ttl
            objectName: "title"
            height: list.heightTitle
            text: {
                header.rebuilds
                return header.getTitle()
            }
        }

        Title {
            id: h6
            anchors.right: parent.right
            text: header.getSn(5)
        }
        Title {
            id: h5
            anchors.right: h6.left
            text: header.getSn(4)
        }
        Title {
            id: h4
            anchors.right: h5.left
            text: header.getSn(3)
        }
        Title {
            id: h3
            anchors.right: h4.left
            text: header.getSn(2)
        }
        Title {
            id: h2
            anchors.right: h3.left
            text: header.getSn(1)
        }
        Title {
            id: h1
            anchors.right: h2.left
            text: header.getSn(0)
        }
        Title {
            id: hst
            anchors.right: h1.left
            text: "ST"
        }
        Title {
            id: haz
            anchors.right: hst.left
            text: "AZ"
        }
        Title {
            id: hel
            anchors.right: haz.left
            text: "EL"
        }
        Title {
            id: hid
            anchors.right: hel.left
            text: "ID"
        }
    }

    Component.onDestruction: list.model.clear()
}
