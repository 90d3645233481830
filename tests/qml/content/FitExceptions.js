.pragma library

// Texts the fit walk lets be cut, each for its reason: the page asks for
// eliding there. A `path` is part of the chain of view types from the page
// set down to the text (as Fit.pathOf gives it); `text`, when given, limits
// the exception to that text.
const list = [
    { path: "ListPanel/List/Selectable", objectName: "fileName",
      reason: "a file name longer than two lines of its column ends in an ellipsis, as the receiver's file names may be any length" },
    { path: "Current/List/Cell",
      reason: "the name of the file being written: a name longer than two lines of its column ends in an ellipsis" },
]

// Texts that read the same in both languages: names of systems, ports,
// messages, units and device values that the receiver reports.
const same = [
    "Bluetooth", "Ethernet", "Galileo", "Wlan", "Rssi",
    // Satellite systems, the line end, the Jevano's log kind and the
    // modem's converter.
    "GPS", "GLONASS", "BeiDou", "QZSS", "CR+LF", "AFRM", "ADC",
    // Correction formats and the modem's choices, shown as the devices
    // name them.
    "Compass", "Generic", "High", "Low", "Duplex", "Master", "Slave",
    // Titles that have no Russian of their own: the English shows.
    "Revision", "SBaud Rate", "Supply", /^TCP Slot \d$/, "Nmea (GGA)",
    // Device values the scripted devices report.
    /^LOG_\d+/,
    // Captions that stay in the device's own words.
    "Fix Position", "Fix Auto", "RefAutoSetup\nON", "RefAutoSetup\nOFF", "restart", "run",
]

function sameInBothLanguages(text) {
    return same.some(s => (s instanceof RegExp) ? s.test(text) : s === text)
}
