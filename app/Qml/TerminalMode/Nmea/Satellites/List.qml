import QtQuick
import "../../../Satellites" as Satellites
import "List" as NList

// The NMEA satellite table of the terminal mode: per system a header with
// the system's title and the column names, then one row per satellite with
// icon, ID, elevation, azimuth and signal-to-noise ratio.
Satellites.List {
    id: list

    listDelegate: Component {
        NList.Delegate {
            width: list.widthList
            height: list.heightCell
            widthCell: list.widthCell
        }
    }

    listSectionDelegate: Component {
        NList.SectionDelegate {
            width: list.widthList
            height: list.heightCell
            widthCell: list.widthCell
            model: list.model
        }
    }

    Component.onDestruction: list.model.clear()
}
