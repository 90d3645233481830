import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "../../Nmea" as Nmea

// The "Measurements" section of the terminal-mode tools: the NMEA solution
// rows of the section's measurements, paged while the section is open.
CExpandedList.Actions {
    id: control

    readonly property var modelMeas: model.meas

    clip: true
    height: childrenRect.height

    Component.onDestruction: control.model.clear()

    Nmea.Rows {
        width: control.width
        meas: control.modelMeas
    }
}
