.pragma library

// Stand-in data of a Jevano receiver for the gallery pages: measurements,
// two data links and the survey panel with the base and positioning open.
function fill(jevano) {
    const meas = [["position.latitude", "Latitude", "55°45'07.2\" N"],
                  ["position.longitude", "Longitude", "37°37'03.6\" E"],
                  ["position.altitude", "Altitude", "156.320 m"], ["position.solution", "Solution", "RTK fixed"],
                  ["rms.hrms", "HRMS", "0.012 m"], ["rms.vrms", "VRMS", "0.021 m"],
                  ["velocity.value", "Velocity", "0.00 m/s"], ["dop.pdop", "PDOP", "1.4"],
                  ["dop.hdop", "HDOP", "0.8"], ["dop.vdop", "VDOP", "1.1"],
                  ["time.value", "Time", "10:24:31"], ["date.value", "Date", "12.12.2026"]]
    for (const [path, name, value] of meas) {
        jevano.set("meas." + path + ".name", name)
        jevano.set("meas." + path + ".value", value)
    }
    jevano.rows("dataLink", [
        { port: "/dev/ser/c", decoder: "RTCM 3", refStation: "1021", time: "1", good: "3802", bad: "2",
          quality: "100", latency: "0.45", period: "1" },
        { port: "NTRIP client", decoder: "CMR", refStation: "17", time: "12", good: "140", bad: "0",
          quality: "93", latency: "1.2", period: "5" }])

    const survey = "params.survey."
    jevano.set(survey + "base.expanded", true)
    jevano.set(survey + "positioning.expanded", true)
    const position = survey + "base.position."
    jevano.set(position + "csType.name", "Coordinate system")
    jevano.set(position + "csType.values", ["WGS84 geographic", "WGS84 ECEF"])
    jevano.set(position + "csType.index", 0)
    for (const point of ["apc", "arp"]) {
        const geo = position + point + ".geo."
        for (const [coord, degree, hemispheres] of [["lat", 55, ["N", "S"]], ["lon", 37, ["E", "W"]]]) {
            jevano.set(geo + coord + ".degree", degree)
            jevano.set(geo + coord + ".minute", 45)
            jevano.set(geo + coord + ".second", "7.2134")
            jevano.set(geo + coord + ".direction.values", hemispheres)
            jevano.set(geo + coord + ".direction.index", 0)
        }
        jevano.set(geo + "alt", point === "apc" ? "156.412" : "156.320")
    }
    const edits = [["base.antenna.id", "Antenna", "TRM59800.00 SCIS"], ["base.antenna.setupId", "Setup ID", "0"],
                   ["base.antenna.sn", "Serial number", "5311354752"]]
    for (const block of ["apc", "arp", "l2apc"]) {
        edits.push(["base.offsets." + block + ".north", "North, m", "0.0000"],
                   ["base.offsets." + block + ".east", "East, m", "0.0000"],
                   ["base.offsets." + block + ".height", "Height, m", block === "l2apc" ? "0.0120" : "1.5000"])
    }
    edits.push(["base.averaging.interval", "Interval, s", "60"],
               ["positioning.elMask.compPos", "Position computation, °", "5"],
               ["positioning.elMask.lockSats", "Satellite tracking, °", "0"])
    for (const [path, name, value] of edits) {
        jevano.set(survey + path + ".name", name)
        jevano.set(survey + path + ".value", value)
    }
    jevano.set(survey + "base.averaging.mode.name", "Averaging")
    const systems = [["gps", "GPS", true], ["glo", "GLONASS", true], ["gal", "Galileo", true],
                     ["bei", "BeiDou", true], ["sba", "SBAS", false], ["qzs", "QZSS", false], ["irn", "IRNSS", false]]
    for (const [path, name, on] of systems) {
        jevano.set(survey + "positioning.satSystem." + path + ".name", name)
        jevano.set(survey + "positioning.satSystem." + path + ".value", on)
    }
}
