import QtQuick
import "../../../../Components/Text" as CText
import "../../../../Satellites/List" as SatellitesList

// One satellite: the system icon at the left, ID, elevation, azimuth and
// signal-to-noise ratio at the right; a satellite not tracked is faded.
Item {
    id: row

    required property real widthCell
    required property string systemImage
    required property bool visibleStatus
    required property string satID
    required property string elevation
    required property string azimuth
    required property string snr

    component Cell: CText.Cell {
        width: row.widthCell
    }

    opacity: visibleStatus ? 1 : 0.3

    SatellitesList.Icon {
        id: icon

        width: row.widthCell
        source: row.systemImage
    }

    Cell {
        id: snr

        anchors.right: parent.right
        text: row.snr
    }

    Cell {
        id: az

        anchors.right: snr.left
        text: row.azimuth
    }

    Cell {
        id: el

        anchors.right: az.left
        text: row.elevation
    }

    Cell {
        id: prn

        anchors.right: el.left
        text: row.satID
    }
}
