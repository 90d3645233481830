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
    { path: "Parameters/ExpandedList/List/Cell",
      reason: "a serial port line the receiver reports (here 37 characters) longer than two lines of its cell ends in an ellipsis" },
    { path: "Parameters/ExpandedList/Tcp/Cell",
      reason: "a TCP port line the receiver reports (here 63 characters) longer than two lines of its cell ends in an ellipsis" },
    { path: "Client/Server/Param2/Accepted2",
      reason: "a caster's host (here 39 characters) wider than the whole row shows its start and an ellipsis while it is not edited" },
    { path: "Client/Corrections/Param2/Accepted2",
      reason: "a mount point (here 34 characters) wider than the whole row shows its start and an ellipsis while it is not edited" },
    { path: "Ports/List/Header/Title", text: "Response",
      reason: "the Zavo ports table gives its response column a sixth of the panel: \"Response\" is wider than that at the label size less three points" },
]

// Texts not yet fitted to the page area of the window at its least size
// (640 x 480 less the tool bar and the status line), each for its reason.
// The walk at that size lets these be cut, and only these.
const leastWindow = [
    { path: "Logging/Header/Title",
      reason: "the current messages table has five columns beside a switch on a third of the window: its titles need more than the panel has at the smallest size" },
    { path: "GroupBox/List/Title", text: "L2C/A",
      reason: "the satellites table has eleven columns on half the window: the signal name, one word, is wider than its column at the smallest size, which its header's titles share" },
    { path: "Slots/Title", text: "Файл",
      reason: "the records table keeps a switch's room beside three columns on a panel a quarter of the window wide: \"Файл\" is wider than the file column at the smallest size" },
    { path: "Changes/Columns/Value", text: "Начальный",
      reason: "the modem's changes table has three columns on a third of the window: \"Начальный\" is wider than its column at the smallest size, which the three titles share" },
    { path: "Total/Value", text: "Количество файлов: ",
      reason: "beside the three buttons of the receiver's file list the count's label has less room than \"Количество\" needs at the smallest size once the window is dragged there" },
    { path: "Logfiles/Panel/ControlPanel/", text: "Начать запись",
      reason: "the Jevano records' control panel is a quarter of the window: \"Начать запись\" does not fit its button at the smallest size once the window is dragged there (not yet mended)" },
    { path: "Survey/ExpandedList/Base/Position/Geo/Param/Name & ",
      reason: "in Russian the Jevano base position's \"Высота\" is drawn across the latitude's name once the window is dragged to the smallest size (not yet mended)" },
    { path: "Bluetooth/Param/Accepted",
      reason: "the receiver's Bluetooth name (here 25 characters) is wider than the Bluetooth section's row at the least size: it shows its start and an ellipsis while it is not edited" },
    { path: "Ports/List/Header/Title",
      reason: "the Zavo ports table gives its port column a tenth and its response column a sixth of a panel a third of the window wide: their titles are wider at the smallest size" },
    { path: "Profile/List/Header/Title",
      reason: "the Zavo profile tables hold five columns on a third of the window: \"Period, s\" and \"Offset, s\" are wider than their columns at the smallest size and break, running into their neighbours" },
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
