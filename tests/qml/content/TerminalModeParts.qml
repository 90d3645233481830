import QtQuick

// A terminal-mode model assembled from the program's own parts: the
// terminal's line end, recent commands and options of the settings model,
// the receiver's scripts, distance-to-last and NTRIP client, a scatter-plot
// tool model, and the strict stand-in's measurement and modem members.
QtObject {
    id: mode

    required property var settings
    required property var razero
    required property var strict
    required property var scatterPlotOrigin
    property bool active: true
    readonly property var scripts: razero.scripts
    readonly property var meas: strict.meas
    readonly property QtObject terminal: QtObject {
        property bool active: true
        readonly property var config: mode.settings.terminal.config
        readonly property var endLine: mode.settings.terminal.endLine
        readonly property var recent: mode.settings.terminal.recent.razero
        readonly property QtObject scatterPlot: QtObject {
            property bool active: false
            readonly property var origin: mode.scatterPlotOrigin
        }
        readonly property QtObject tools: QtObject {
            property bool active: false
            readonly property var nmea: mode.strict.terminal.tools.nmea
            readonly property var distToLast: mode.razero.tools.distToLast
            readonly property var ntripClient: mode.razero.tools.ntripClient
            readonly property var razeroModem: mode.strict.terminal.tools.razeroModem
        }
        signal cmdSent()
        signal update()
        signal idle()
    }
}
