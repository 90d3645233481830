import "../../Satellites" as Satellites

// The satellite table of a Zavo receiver: per system a header with the
// system's title and its five signal names, then one row per satellite with
// icon, number, elevation, azimuth and five signal-to-noise values. The
// texts are the model's.
Satellites.SignalList {
    signalRoles: ["snr1", "snr2", "snr3", "snr4", "snr5"]
}
