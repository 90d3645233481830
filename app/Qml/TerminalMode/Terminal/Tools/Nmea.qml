import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "../../Nmea" as Nmea

// The "Measurements" section of the terminal-mode tools: the NMEA solution
// rows of the section's measurements, paged while the section is open.
CExpandedList.Actions {
    id: control

    readonly property var modelMeas: model.meas
    readonly property var pos: modelMeas.position
    readonly property var rms: modelMeas.rms
    readonly property var dop: modelMeas.dop
    readonly property var vel: modelMeas.velocity
    readonly property var clock: modelMeas.clock

    clip: true
    height: childrenRect.height

    Component.onDestruction: control.model.clear()

    Nmea.Rows {
        width: control.width
        pos: control.pos
        rms: control.rms
        dop: control.dop
        vel: control.vel
        clock: control.clock
    }
}
