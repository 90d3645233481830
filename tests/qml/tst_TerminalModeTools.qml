import QtQuick
import QtQuick.Controls
import QtTest
import QtCharts
import Enums
import Kit
import "content/Find.js" as Find

// The tool views over the terminal mode's own models and a device on
// 127.0.0.1 that streams NMEA and is only listened to: the scatter plot and
// the distance to the last point take the sentences the device sends, and
// the device never hears a word from them.
Harness {
    id: root

    NmeaPeer { id: peer }

    StackView {
        id: stack
        anchors.fill: parent
    }

    function gga(lat, lon, quality) {
        return "GNGGA,101010.00," + lat + ",N," + lon + ",E," + quality + ",12,0.8,100.0,M,20.0,M,,"
    }

    Timer {
        id: stream

        property string body: ""

        interval: 100
        repeat: true
        onTriggered: peer.sentence(body)
    }

    TestCase {
        name: "TerminalModeTools"
        when: windowShown

        function init() {
            root.reset()
            verify(peer.open(), "the connection is in the terminal mode")
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            root.mainModel.connectDevice()
        }

        function cleanup() {
            stream.stop()
        }

        function view(file, props) {
            const component = Qt.createComponent("qrc:/main/Qml/Tools/" + file)
            compare(component.status, Component.Ready, component.errorString())
            const made = createTemporaryObject(component, stack, props)
            verify(made !== null)
            made.width = 500
            return made
        }

        // The mode's own model says it is in force while the connection is
        // open, and its tools are the ones the views get.
        function test_modelInForce() {
            const mode = peer.terminalMode
            compare(mode.active, true)
            verify(mode.terminal.tools.distToLast === peer.distToLast)
            verify(mode.terminal.scatterPlot.origin === peer.scatterPlot)
            peer.close()
            tryVerify(() => !mode.active, 3000)
            verify(peer.open())
            compare(mode.active, true)
        }

        function test_scatterPlotFromTheStream() {
            const plot = view("ScatterPlot.qml", { model: peer.scatterPlot })
            plot.height = 700
            const fix = Find.all(plot, o => ("seriesOf" in o))[0].seriesOf(4)
            stream.body = root.gga("6000.0000", "03000.0000", 4)
            stream.start()
            mouseClick(Find.item(plot, o => ("roundedScale" in o)))
            compare(peer.scatterPlot.active, true)
            tryVerify(() => fix.count >= 2, 5000)
            mouseClick(Find.item(plot, o => ("roundedScale" in o)))
            compare(peer.scatterPlot.active, false)
            compare(peer.received(), "")
        }

        function test_distToLastFromTheStream() {
            const tool = view("DistToLast.qml", { page: Enums.LastActivePage.Terminal, model: peer.distToLast,
                                                  stack: stack })
            tool.expanded = true
            const position = peer.distToLast.position
            stream.body = root.gga("6000.0000", "03000.0000", 4)
            stream.start()
            mouseClick(Find.item(tool, o => o.text === "AutoPos" && ("roundedScale" in o)))
            tryVerify(() => position.lat.degree === 60 && position.lon.degree === 30 && position.alt === 120, 5000)
            compare(peer.errors, [])
            compare(peer.received(), "")
        }
    }
}
