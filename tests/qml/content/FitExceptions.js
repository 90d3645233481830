.pragma library

// Texts the fit walk lets be cut, each for its reason: the page asks for
// eliding there. Each names a `path`, part of the chain of view types from
// the page set down to the text (as Fit.pathOf gives it), the very `text`
// it lets through (for texts drawn over each other, both as the fault
// reads them: "first & second"), the kind of `fault` (Fit.kinds) and its
// `reason`; an exception that lacks one lets nothing through.
const list = [
    { path: "ListPanel/List/Selectable", objectName: "fileName", text: "LOG_20240501_100000_INDEX_BASE_NORTH.rtcm", fault: "cut",
      reason: "a file name wider than its column stands on one line and ends in an ellipsis, as the receiver's file names may be any length" },
    { path: "Current/List/Cell", text: "LOG_20240501_100000_INDEX_BASE_NORTH.rtcm", fault: "cut",
      reason: "the name of the file being written (here 41 characters) wider than its line at three points below its size ends in an ellipsis" },
    { path: "Parameters/ExpandedList/Tcp/Cell", text: "TCP1,CLIENT,rtk.survey-network.example.com:2101,RTCM3_MSM7,P6,1,0", fault: "cut",
      reason: "a TCP port line the receiver reports (here 63 characters) longer than two lines of its cell ends in an ellipsis" },
]

// Texts not yet fitted to the page area of the window at its least size
// (640 x 480 less the tool bar and the status line), each for its reason.
// The walk at that size lets these be cut, and only these.
const leastWindow = [
    { path: "GroupBox/List/Title", text: "L2C/A", fault: "broken",
      reason: "the satellites table has eleven columns on half the window: the signal name, one word, is wider than its column at the smallest size, which its header's titles share" },
    { path: "Slots/Title", text: "Файл", fault: "broken",
      reason: "the records table keeps a switch's room beside three columns on a panel a quarter of the window wide: \"Файл\" is wider than the file column at the smallest size" },
    { path: "Changes/Columns/Value", text: "Начальный", fault: "broken",
      reason: "the modem's changes table has three columns on a third of the window: \"Начальный\" is wider than its column at the smallest size, which the three titles share" },
    { path: "Total/Value", text: "Количество файлов: ", fault: "broken",
      reason: "beside the three buttons of the receiver's file list the count's label has less room than \"Количество\" needs at the smallest size" },
]

// Texts that read the same in both languages: names of systems, ports,
// messages, units and device values that the receiver reports.
const same = [
    "Bluetooth", "Ethernet", "Galileo", "Wlan", "Rssi",
    // Satellite systems, the line end, the Jevano's log kind and the
    // modem's converter.
    "GPS", "GLONASS", "BeiDou", "QZSS", "SBAS", "IRNSS", "CR+LF", "AFRM", "ADC",
    // Correction formats and the modem's choices, shown as the devices
    // name them.
    "Compass", "Generic", "High", "Low", "Duplex", "Master", "Slave",
    // Titles that have no Russian of their own: the English shows.
    "Revision", "SBaud Rate", "Supply", /^TCP Slot \d$/, "Nmea (GGA)",
    // Device values the scripted devices report.
    /^LOG_\d+/, "Survey-Office", /^(COM|TCP)\d,/, /^RZ[-_A-Z0-9]+$/, /^caster\./,
    // The modem's changes named by group and parameter, both the same in
    // Russian.
    /^UHF \/ (RX|TX), MHz$/,
    // The satellites table's system titles and column abbreviations.
    /^(GPS|GLONASS) \(\d+\/\d+\)$/, "ID", "EL", "AZ", "ST", "LTR",
    // Captions that stay in the device's own words.
    "Fix Position", "Fix Auto", "RefAutoSetup\nON", "RefAutoSetup\nOFF", "restart", "run",
]

function sameInBothLanguages(text) {
    return same.some(s => (s instanceof RegExp) ? s.test(text) : s === text)
}
