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

// Texts not yet fitted to the page area of the window at its least size
// (640 x 480 less the tool bar and the status line), each for its reason.
// The walk at that size lets these be cut, and only these.
const buttons = "a row of buttons across a narrow panel: their captions are wider than their buttons"
const tables = "a table of four or more columns on a narrow panel: its titles do not fit their columns"
const leastWindow = [
    { path: "Button/Caption", text: "Автоположение", reason: buttons },
    { path: "Button/Caption", text: "Установить", reason: buttons },
    { path: "ConfirmButton/Caption", text: "Reset to Factory Settings", reason: buttons },
    { path: "ConfirmButton/Caption", text: "Сброс к заводским настройкам", reason: buttons },
    { path: "DistToLast/Button", text: "AutoPos", reason: buttons },
    { path: "DistToLast/Button", text: "Текущая", reason: buttons },
    { path: "Network/Button", text: "Подключить", reason: buttons },
    { path: "Position/PosButton", text: "Fix Position", reason: buttons },
    { path: "Position/PosButton", text: "RefAutoSetup\nON", reason: buttons },
    { path: "Position/PosButton", text: "RefAutoSetup\nOFF", reason: buttons },
    { path: "RazeroModem/Button", text: "restart", reason: buttons },
    { path: "RefStation/Button", text: "RTCM3 => BT2", reason: buttons },
    { path: "Rover/Button", text: "Compass", reason: buttons },
    { path: "Rover/Button", text: "Generic", reason: buttons },
    { path: "Rover/Button", text: "RTCM", reason: buttons },
    { path: "Rover/Button", text: "RTCM3", reason: buttons },
    { path: "Header/Title", text: "Name", reason: tables },
    { path: "Header/Title", text: "Имя", reason: tables },
    { path: "Header/Title", text: "Offset, s", reason: tables },
    { path: "Header/Title", text: "Period, s", reason: tables },
    { path: "Header/Title", text: "Период, с", reason: tables },
    { path: "Header/Title", text: "Сдвиг, с", reason: tables },
    { path: "Header/Title", text: "Сообщение", reason: tables },
    { path: "Logging/Header/Title & ", reason: tables },
    { path: "Slots/Title", text: "Размер", reason: tables },
    { path: "Slots/Title", text: "Файл", reason: tables },
    { path: "List/Title", text: "L2C/A", reason: tables },
    { path: "List/Title & ", reason: tables },
    { path: "Total/Value", text: "Количество файлов: ", reason: tables },
    { path: "Columns/Value", text: "Начальный", reason: tables },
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
    /^LOG_\d+/, "Survey-Office",
    // The satellites table's system titles and column abbreviations.
    /^(GPS|GLONASS) \(\d+\/\d+\)$/, "ID", "EL", "AZ", "ST", "LTR",
    // Captions that stay in the device's own words.
    "Fix Position", "Fix Auto", "RefAutoSetup\nON", "RefAutoSetup\nOFF", "restart", "run",
]

function sameInBothLanguages(text) {
    return same.some(s => (s instanceof RegExp) ? s.test(text) : s === text)
}
