.pragma library

// Texts the fit walk lets be cut, each for its reason: the page asks for
// eliding there. Each names a `path`, part of the chain of view types from
// the page set down to the text (as Fit.pathOf gives it), the very `text`
// it lets through (for texts drawn over each other, both as the fault
// reads them: "first & second"), the kind of `fault` (Fit.kinds) and its
// `reason`; an exception that lacks one lets nothing through.
const list = [
    { path: "ListPanel/List/Selectable", objectName: "fileName", text: "LOG_20240501_100000_INDEX_BASE_NORTH.rtcm", fault: "cut",
      reason: "a file name (here 41 characters) wider than its column at three points below its size stands on one line and is cut in its middle, keeping its end, as the receiver's file names may be any length" },
    { path: "Current/List/Cell", text: "LOG_20240501_100000_INDEX_BASE_NORTH.rtcm", fault: "cut",
      reason: "the name of the file being written (here 41 characters) wider than its line at three points below its size is cut in its middle, keeping its end" },
    { path: "Parameters/ExpandedList/Tcp/Cell", text: "TCP1,CLIENT,rtk.survey-network.example.com:2101,RTCM3_MSM7,P6,1,0", fault: "cut",
      reason: "a TCP port line the receiver reports (here 63 characters), which no blank parts, too long for its cell's two lines broken after commas: its host is cut in its middle, its port and state kept" },
    { path: "Parameters/ExpandedList/Tcp/Cell", text: "TCP2,SERVER,192.168.100.254:10001,NMEA_GGA_GST_ZDA,P7,0,0", fault: "cut",
      reason: "a TCP port line the receiver reports (here 57 characters), which no blank parts, too long for its cell's two lines broken after commas: its host is cut in its middle, its port and state kept" },
    { path: "Client/Corrections/Param2/Accepted2", text: "RZ_BASE_NORTH_RTCM32_MSM4_LONGNAME", fault: "cut",
      reason: "a mount point (here 34 characters) wider than the whole row shows its start and an ellipsis while it is not edited" },
    { path: "Client/Server/Param2/Accepted2", text: "caster.survey-network-north.example.com", fault: "cut",
      reason: "a caster's host (here 39 characters) wider than the whole row shows its start and an ellipsis while it is not edited" },
]

// Texts not yet fitted to the page area of the window at its least size
// (640 x 480 less the tool bar and the status line), each for its reason.
// The walk at that size lets these be cut, and only these.
const leastWindow = [
    { path: "GroupBox/List/Title", text: "L2C/A", fault: "broken",
      reason: "the satellites table has eleven columns on half the window: the signal name, one word, is wider than its column at the smallest size, which its header's titles share" },
    { path: "Slots/Title", text: "Файл", fault: "cut",
      reason: "the records table keeps a switch's room beside three columns on a panel a quarter of the window wide: \"Файл\" is wider than the file column at the smallest size" },
    { path: "Parameters/ExpandedList/List/Cell", text: "COM2,460800,8,N,1,NMEA_GGA_GST_ZDA,P3", fault: "cut",
      reason: "a serial port line the receiver reports (here 37 characters), which no blank parts, too long for its cell's two lines broken after commas at the least size: its widest field, the message list, is cut in its middle, its port and settings kept" },
    { path: "Parameters/ExpandedList/Bluetooth/Param/Accepted", text: "RZ-RECEIVER-NORTH-BASE-01", fault: "cut",
      reason: "the receiver's Bluetooth name (here 25 characters) is wider than the Bluetooth section's row at the least size: it shows its start and an ellipsis while it is not edited" },
    { path: "Changes/Columns/Value", text: "Начальный", fault: "cut",
      reason: "the modem's changes table has three columns on a third of the window: \"Начальный\" is wider than its column at the smallest size, which the three titles share" },
    { path: "New/ConnectButton/Text", text: /^tty\S*\s*\n\{115200, 8, None, One, None\}$/, fault: "cut",
      reason: "the new connection's button on a third of the window: the serial line with its settings, at 16 points, is wider than the button (not yet mended)" },
    { path: "Connection/Last/Title/Title", text: "Текущее соединение", fault: "cut",
      reason: "the title of the last-connection panel beside its switch on a third of the window: in Russian it does not fit the room left of the switch at the smallest size (not yet mended)" },
    { path: "Connection/Last/Title/Title & Connection/Last/Block/Text", text: "Текущее соединение & Сеть", fault: "overlap",
      reason: "the title of the last-connection panel, drawn on two lines at the smallest size, runs into the first line of the panel (not yet mended)" },
    { path: "Connection/Last/Title/Title & Connection/Last/Block/Text", text: "Current connection & Network", fault: "overlap",
      reason: "the title of the last-connection panel, drawn on two lines at the smallest size, runs into the first line of the panel (not yet mended)" },
    { path: "Total/Value", text: "Количество файлов: ", fault: "broken",
      reason: "beside the three buttons of the receiver's file list the count's label has less room than \"Количество\" needs at the smallest size" },
    { path: "Logging/Header/Title", text: "Name", fault: "squeezed",
      reason: "the Zavo current messages table has five columns beside a switch on a third of the window: its titles need more than the panel has at the smallest size" },
    { path: "Logging/Header/Title", text: "Имя", fault: "squeezed",
      reason: "the Zavo current messages table has five columns beside a switch on a third of the window: its titles need more than the panel has at the smallest size" },
    { path: "Logging/Header/Title", text: "Period, s", fault: "broken",
      reason: "the Zavo current messages table has five columns beside a switch on a third of the window: its titles need more than the panel has at the smallest size" },
    { path: "Logging/Header/Title", text: "Offset, s", fault: "broken",
      reason: "the Zavo current messages table has five columns beside a switch on a third of the window: its titles need more than the panel has at the smallest size" },
    { path: "Logging/Header/Title", text: "Период, с", fault: "broken",
      reason: "the Zavo current messages table has five columns beside a switch on a third of the window: its titles need more than the panel has at the smallest size" },
    { path: "Logging/Header/Title", text: "Сдвиг, с", fault: "broken",
      reason: "the Zavo current messages table has five columns beside a switch on a third of the window: its titles need more than the panel has at the smallest size" },
    { path: "Logging/Header/Title & ", text: "Period, s & Offset, s", fault: "overlap",
      reason: "the Zavo current messages table has five columns beside a switch on a third of the window: its titles need more than the panel has at the smallest size" },
    { path: "Logging/Header/Title & ", text: "Триггер & Период, с", fault: "overlap",
      reason: "the Zavo current messages table has five columns beside a switch on a third of the window: its titles need more than the panel has at the smallest size" },
    { path: "Logging/Header/Title & ", text: "Период, с & Сдвиг, с", fault: "overlap",
      reason: "the Zavo current messages table has five columns beside a switch on a third of the window: its titles need more than the panel has at the smallest size" },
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
    // A serial line and its settings as the connection names them.
    /^tty\S*$/, /^tty\S*\s*\n\{\d+, \d, \w+, \w+, \w+\}$/, "None", "One",
    // Captions that stay in the device's own words.
    "Fix Position", "Fix Auto", "RefAutoSetup\nON", "RefAutoSetup\nOFF", "restart", "run",
    // Names that Russian writes the same (their translations read as the
    // English), seen again in the sections a switch keeps: the messages an
    // NMEA row reads, dilutions of precision, the modem's bands, radio
    // protocol, network mode and security, Wi-Fi, a correction format.
    "GGA, GSA, GST, VTG, ZDA", "PDOP", "HDOP", "UHF", "RX, MHz", "TX, MHz", "TRIMTALK", "AP", "SSID", "WPA2",
    "IP", "WiFi", "RTCM3",
]

function sameInBothLanguages(text) {
    return same.some(s => (s instanceof RegExp) ? s.test(text) : s === text)
}
