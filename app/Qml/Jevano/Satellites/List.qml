import QtQuick
import "../../Satellites" as Satellites
import "../../Satellites/List" as SatellitesList
import "../../Components/Text" as CText

// The satellite table of a Jevano receiver: per system a header with the
// system's title and its signal names, then one row per satellite with
// icon, number, elevation, azimuth, status and six signal values; a
// satellite the receiver does not see is faded. A click on a status
// explains it on the status line.
Satellites.List {
    id: list

    component Cell: CText.Cell {
        width: list.widthCell
    }

    component Title: CText.Title {
        width: list.widthCell
    }

    listDelegate: Item {
        id: row

        required property string systemImage
        required property bool visibleStatus
        required property string satID
        required property string elevation
        required property string azimuth
        required property string status
        required property string sn1
        required property string sn2
        required property string sn3
        required property string sn4
        required property string sn5
        required property string sn6

        width: list.widthList
        height: list.heightCell
        opacity: visibleStatus ? 1 : 0.3

        Item {
            anchors.left: parent.left
            width: list.widthCell
            height: parent.height

            SatellitesList.Image {
                source: row.systemImage
            }
        }

        Cell {
            id: sn6
            anchors.right: parent.right
            text: row.sn6
        }
        Cell {
            id: sn5
            anchors.right: sn6.left
            text: row.sn5
        }
        Cell {
            id: sn4
            anchors.right: sn5.left
            text: row.sn4
        }
        Cell {
            id: sn3
            anchors.right: sn4.left
            text: row.sn3
        }
        Cell {
            id: sn2
            anchors.right: sn3.left
            text: row.sn2
        }
        Cell {
            id: sn1
            anchors.right: sn2.left
            text: row.sn1
        }
        Cell {
            id: st
            objectName: "status"
            anchors.right: sn1.left
            text: row.status

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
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
            anchors.right: el.left
            text: row.satID
        }
    }

    // The header reads the view's context property `section`, so that a
    // header the view reuses for another section shows that section.
    listSectionDelegate: Rectangle {
        id: header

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
            text: list.model.title(section)
        }

        Title {
            id: h6
            anchors.right: parent.right
            text: header.sn(6)
        }
        Title {
            id: h5
            anchors.right: h6.left
            text: header.sn(5)
        }
        Title {
            id: h4
            anchors.right: h5.left
            text: header.sn(4)
        }
        Title {
            id: h3
            anchors.right: h4.left
            text: header.sn(3)
        }
        Title {
            id: h2
            anchors.right: h3.left
            text: header.sn(2)
        }
        Title {
            id: h1
            anchors.right: h2.left
            text: header.sn(1)
        }
        Title {
            id: hst
            anchors.right: h1.left
            text: qsTr("ST")
        }
        Title {
            id: haz
            anchors.right: hst.left
            text: qsTr("AZ")
        }
        Title {
            id: hel
            anchors.right: haz.left
            text: qsTr("EL")
        }
        Title {
            anchors.right: hel.left
            text: qsTr("ID")
        }
    }
}
