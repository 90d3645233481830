import QtQuick
import "../../Satellites" as Satellites
import "../../Satellites/List" as SatellitesList
import "../../Components/Text" as CText

// The satellite table of a Zavo receiver: per system a header with the
// system's title and its five signal names, then one row per satellite with
// icon, number, elevation, azimuth and five signal-to-noise values. The
// texts are the model's.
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
        required property string satID
        required property string elevation
        required property string azimuth
        required property string snr1
        required property string snr2
        required property string snr3
        required property string snr4
        required property string snr5

        width: list.widthList
        height: list.heightCell

        Item {
            width: list.widthCell
            height: parent.height
            anchors.left: parent.left

            SatellitesList.Image {
                source: row.systemImage
            }
        }

        Cell {
            id: snr5Cell

            anchors.right: parent.right
            text: row.snr5
        }

        Cell {
            id: snr4Cell

            anchors.right: snr5Cell.left
            text: row.snr4
        }

        Cell {
            id: snr3Cell

            anchors.right: snr4Cell.left
            text: row.snr3
        }

        Cell {
            id: snr2Cell

            anchors.right: snr3Cell.left
            text: row.snr2
        }

        Cell {
            id: snr1Cell

            anchors.right: snr2Cell.left
            text: row.snr1
        }

        Cell {
            id: azimuthCell

            anchors.right: snr1Cell.left
            text: row.azimuth
        }

        Cell {
            id: elevationCell

            anchors.right: azimuthCell.left
            text: row.elevation
        }

        Cell {
            id: satIDCell

            anchors.right: elevationCell.left
            text: row.satID
        }
    }

    // The header reads the view's context property `section`: a header that
    // the view reuses for another section gets the new one only there, a
    // declared property would keep the section it was made for.
    listSectionDelegate: Rectangle {
        id: header

        function freq(index) {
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
            id: f5Title

            anchors.right: parent.right
            text: header.freq(5)
        }

        Title {
            id: f4Title

            anchors.right: f5Title.left
            text: header.freq(4)
        }

        Title {
            id: f3Title

            anchors.right: f4Title.left
            text: header.freq(3)
        }

        Title {
            id: f2Title

            anchors.right: f3Title.left
            text: header.freq(2)
        }

        Title {
            id: f1Title

            anchors.right: f2Title.left
            text: header.freq(1)
        }

        Title {
            id: azTitle

            anchors.right: f1Title.left
            text: qsTr("AZ")
        }

        Title {
            id: elTitle

            anchors.right: azTitle.left
            text: qsTr("EL")
        }

        Title {
            id: idTitle

            anchors.right: elTitle.left
            text: qsTr("ID")
        }
    }
}
