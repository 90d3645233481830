.pragma library

// Stand-in data of a Zavo receiver for the gallery pages: a strict Zavo
// stand-in filled with what a receiver in RTK base mode would show.
function build(StandIns, communicationModel) {
    const zavo = StandIns.build("zavoModel")
    communicationModel.zavoModel = zavo.root
    const params = [
        ["meas.position.lat", "Latitude", "55\u00b045'12.3456\" N"], ["meas.position.lon", "Longitude", "37\u00b037'01.5000\" E"],
        ["meas.position.hgt", "Height, m", "152.318"], ["meas.position.positionType", "Position type", "RTK fixed"],
        ["meas.position.solutionStatus", "Solution", "Computed"], ["meas.position.latSigma", "Latitude RMS, m", "0.008"],
        ["meas.position.lonSigma", "Longitude RMS, m", "0.007"], ["meas.position.hgtSigma", "Height RMS, m", "0.015"],
        ["meas.position.idBase", "Base ID", "1024"], ["meas.position.diffAge", "Correction age, s", "1.0"],
        ["meas.position.solAge", "Solution age, s", "0"], ["meas.position.sv", "Satellites", "28"],
        ["meas.position.svSolution", "In solution", "24"], ["meas.velocity.sum", "Velocity, m/s", "0.02"],
        ["meas.dop.gdop", "GDOP", "1.4"], ["meas.dop.pdop", "PDOP", "1.2"], ["meas.clock.time", "Time", "12:30:05"],
        ["meas.clock.date", "Date", "2026-12-12"],
        ["info.type", "Type", "Zavo"], ["info.model", "Model", "ZV-200"], ["info.serial", "Serial", "ZV2-004512"],
        ["info.hardware", "Hardware", "2.1"], ["info.software", "Software", "5.3.14"], ["info.boot", "Boot", "1.08"]
    ]
    for (const p of params) {
        zavo.set(p[0] + ".name", p[1])
        zavo.set(p[0] + ".value", p[2])
    }
    zavo.rows("messages.logging", [
        { port: "COM1", name: "GPGGA", type: "NMEA", trigger: "ONTIME", period: "1", offset: "0" },
        { port: "COM1", name: "GPGSA", type: "NMEA", trigger: "ONTIME", period: "5", offset: "0" },
        { port: "COM2", name: "RTCM1005", type: "RTCM3", trigger: "ONTIME", period: "10", offset: "0" },
        { port: "COM2", name: "RTCM1033", type: "RTCM3", trigger: "ONTIME", period: "10", offset: "0.5" },
        { port: "COM2", name: "RTCM1077", type: "RTCM3", trigger: "ONTIME", period: "1", offset: "0" }
    ])
    const choice = (path, values, index) => { zavo.set(path + ".values", values); zavo.set(path + ".index", index) }
    choice("messages.collection.port", ["COM1", "COM2", "COM3"], 1)
    choice("messages.collection.type", ["NMEA", "RTCM3", "BINARY"], 1)
    choice("messages.collection.trigger", ["ONTIME", "ONCHANGED", "ONNEW"], 0)
    choice("messages.collection.period", ["0.1", "1", "5", "10"], 3)
    choice("messages.collection.offset", ["0", "0.5"], 0)
    zavo.set("messages.collection.names.selectedItems", "RTCM1005, RTCM1033")
    const modes = ["NONE", "NMEA", "RTCM3", "BINARY"]
    choice("parameters.ports.rxMode", modes, -1)
    choice("parameters.ports.txMode", modes, -1)
    choice("parameters.ports.response", ["ON", "OFF"], -1)
    zavo.returns("parameters.ports.portTurnedOn", true)
    zavo.rows("parameters.ports", [
        { name: "COM1", rxMode: "NONE", txMode: "NMEA", response: "ON" },
        { name: "COM2", rxMode: "RTCM3", txMode: "RTCM3", response: "ON" },
        { name: "COM3", rxMode: "NONE", txMode: "NONE", response: "ON" }
    ])
    const base = "parameters.base.position."
    for (const c of [["latitude", "55", "45", "12.345", ["N", "S"]], ["longitude", "037", "37", "01.5", ["E", "W"]]]) {
        zavo.set(base + c[0] + ".degrees", c[1])
        zavo.set(base + c[0] + ".minutes", c[2])
        zavo.set(base + c[0] + ".seconds", c[3])
        choice(base + c[0] + ".direction", c[4], 0)
    }
    zavo.set(base + "height", "152.318")
    zavo.set("parameters.base.profile.fileName", "rtk base")
    zavo.set("parameters.base.profile.profiles", ["default", "rtk base", "static"])
    zavo.rows("parameters.base.profile", [
        { port: "COM2", name: "RTCM1005", trigger: "ONTIME", period: "10", offset: "0" },
        { port: "COM2", name: "RTCM1077", trigger: "ONTIME", period: "1", offset: "0" }
    ])
    zavo.set("parameters.rawData.elevationMask.value", "10")
    zavo.set("parameters.rawData.profile.fileName", "raw")
    zavo.set("satellites.columns", 9)
    zavo.returns("satellites.title", "GPS")
    zavo.returns("satellites.freqAbbr", "L1C")
    const sat = (system, id, el, az, s1, s2) => ({ systemText: system,
        systemImage: "qrc:/assets/satellites/" + system.toLowerCase() + ".svg", satID: id, elevation: el,
        azimuth: az, snr1: s1, snr2: s2, snr3: "", snr4: "", snr5: "", visibleStatus: true, systemVisible: true,
        systemColor: "blue" })
    zavo.rows("satellites", [sat("GPS", "G05", "45", "120", "44", "41"), sat("GPS", "G12", "71", "301", "47", "45"),
                             sat("GLONASS", "R03", "22", "87", "38", ""), sat("GLONASS", "R17", "58", "199", "42", "40")])
    return zavo
}
