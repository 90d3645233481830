import "../../Satellites" as Satellites

// The satellite table of a Jevano receiver: per system a header with the
// system's title and its signal names, then one row per satellite with
// icon, number, elevation, azimuth, status and six signal values; a
// satellite the receiver does not see is faded. A click on a status
// explains it on the status line.
Satellites.SignalList {
    signalRoles: ["sn1", "sn2", "sn3", "sn4", "sn5", "sn6"]
    statusColumn: true
    fading: true
}
