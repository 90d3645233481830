.pragma library

// Helpers of the Zavo view tests.

// A Zavo stand-in with a few values every view shows.
function build(StandIns, communicationModel, optional) {
    const zavo = StandIns.build("zavoModel", optional || [])
    communicationModel.zavoModel = zavo.root
    return zavo
}

// The calls whose path starts with `prefix`.
function callsOf(zavo, prefix) {
    return zavo.calls.filter(c => c.startsWith(prefix))
}

// The two message ports of the current-messages tests: rows 0-2 on COM1,
// row 3 the first of COM2.
function loggingRows() {
    return [
        { port: "COM1", name: "GGA", type: "NMEA", trigger: "ONTIME", period: "1", offset: "0" },
        { port: "COM1", name: "GSA", type: "NMEA", trigger: "ONTIME", period: "5", offset: "0" },
        { port: "COM1", name: "RMC", type: "NMEA", trigger: "ONCHANGED", period: "", offset: "" },
        { port: "COM2", name: "RTCM1005", type: "RTCM3", trigger: "ONTIME", period: "10", offset: "0.5" },
        { port: "COM2", name: "RTCM1033", type: "RTCM3", trigger: "ONTIME", period: "10", offset: "0" }
    ]
}
