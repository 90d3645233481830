import QtQuick
import QtTest
import QtCharts
import Kit
import "content/Find.js" as Find

// The scatter plot over the real model and a scripted receiver on
// 127.0.0.1 that answers the position request: points per fix, the axes and
// their spreads in metres, the UTC time labels, selection by a click in
// either graph, the time-out, clean-up on destruction, Russian texts and the
// portrait layout.
Harness {
    id: root

    ReceiverPeer { id: peer; link: "search" }

    readonly property string request: "$GET,MSG,GGA\r\n"

    function gga(lat, lon, quality, altitude) {
        return "GPGGA,101010.00," + lat + ",N," + lon + ",E," + quality + ",12,0.8," + altitude + ",M,20.0,M,,"
    }

    TestCase {
        name: "ToolScatterPlot"
        when: windowShown

        function init() {
            root.reset()
            peer.reset()
            verify(peer.open(), "the scripted receiver is found")
            root.communicationModel.razeroModel = peer.razeroModel
        }

        function model() {
            return peer.razeroModel.tools.scatterPlot
        }

        function makeView(width, height) {
            const component = Qt.createComponent("qrc:/main/Qml/Tools/ScatterPlot.qml")
            compare(component.status, Component.Ready, component.errorString())
            const view = createTemporaryObject(component, root.contentItem, { model: model() })
            verify(view !== null)
            view.width = width || 500
            view.height = height || 700
            return view
        }

        function button(view) {
            return Find.item(view, o => ("roundedScale" in o))
        }

        // The chart frames: the plan graph first, then the height graph.
        function charts(view) {
            return Find.all(view, o => ("seriesOf" in o))
        }

        // The mark of the selected point in a chart.
        function markOf(chart) {
            return Find.item(chart, o => o.radius === 7 && o.border !== undefined)
        }

        // Clicks where a point of a series is drawn.
        function clickPoint(chart, series, index) {
            const at = chart.mapToPosition(series.at(index), series)
            mouseClick(chart, at.x, at.y)
        }

        // The two fixes, 0.0001 degree of longitude apart at latitude 60,
        // answered one after the other; then the receiver falls silent.
        function collectTwoFixes(view) {
            const fix = charts(view)[0].seriesOf(4)
            peer.answerSentence(root.request, root.gga("6000.0000", "03000.0000", 4, "100.0"))
            mouseClick(button(view))
            compare(model().active, true)
            compare(button(view).text, "Stop")
            tryVerify(() => fix.count === 1, 5000)
            peer.forget()
            peer.answerSentence(root.request, root.gga("6000.0000", "03000.0060", 4, "100.5"))
            tryVerify(() => fix.count === 2, 5000)
            peer.forget()
            mouseClick(button(view))
            compare(model().active, false)
            compare(button(view).text, "Start")
        }

        function test_twoFixes() {
            const view = makeView()
            const [plan, height] = charts(view)
            collectTwoFixes(view)
            const fix = plan.seriesOf(4)
            compare(fix.count, 2)
            compare(height.seriesOf(4).count, 2)
            for (const kind of [0, 1, 2, 3, 5])
                compare(plan.seriesOf(kind).count, 0)
            compare(fix.color, Qt.color("#008000"))
            compare(plan.count, 6)

            // 0.0001 deg x 111000 m x cos(60 deg) = 5.550 m across; nothing up.
            const xAxis = plan.axisX
            const yAxis = plan.axisY
            const lon = model().plane.xAxis
            fuzzyCompare(lon.max - lon.min, 0.0001, 1e-9)
            // Every point inside the plot, not on its edge.
            verify(xAxis.min < lon.min && xAxis.max > lon.max)
            verify(yAxis.min < 60 && yAxis.max > 60)
            compare(xAxis.title, "Longitude, scatter<br>5.550 m")
            compare(yAxis.title, "Latitude, scatter<br>0.000 m")
            // Hidden labels keep their room, so that the titles stay whole.
            verify(xAxis.labelsShown && xAxis.labelsColor.a > 0)
            verify(!yAxis.labelsShown && yAxis.labelsColor.a === 0)
            verify(xAxis.labelsVisible && yAxis.labelsVisible)
            compare(xAxis.labelFormat, "%.8f")
            compare(xAxis.tickInterval, lon.max - lon.min)
            compare(xAxis.tickAnchor, lon.min)
            compare(xAxis.tickType, ValueAxis.TicksDynamic)
            compare(yAxis.tickType, ValueAxis.TicksFixed)

            // Heights 120.0 and 120.5: the spread and labels in metres.
            compare(height.axisY.title, "Height, scatter<br>0.500 m")
            verify(height.axisY.labelsShown && height.axisY.labelsColor.a > 0)
            const time = height.axisX
            verify(time.labelsVisible && time.labelsColor.a > 0)
            compare(time.title, "Time (UTC), duration<br>1 min")
            const utc = ms => {
                const d = new Date(ms)
                return String(d.getUTCHours()).padStart(2, "0") + ":" + String(d.getUTCMinutes()).padStart(2, "0")
            }
            const instants = model().height.xAxis
            compare(time.categoriesLabels, [utc(instants.min.getTime()), utc(instants.max.getTime())])
            compare(instants.max - instants.min, 60000)
            verify(time.min < instants.min.getTime())
        }

        // A click on a point of the plan selects the same fix in the height
        // graph and shows its details; a click on the selected point in the
        // height graph deselects both.
        function test_selection() {
            const view = makeView()
            const [plan, height] = charts(view)
            collectTwoFixes(view)
            const info = Find.item(view, o => ("lines" in o))
            verify(!info.visible)
            const graphArea = plan.parent.parent
            compare(graphArea.y + graphArea.height, button(view).y - 2)

            compare(plan.seriesOf(4).at(1), Qt.point(30.0001, 60))
            clickPoint(plan, plan.seriesOf(4), 1)
            tryVerify(() => model().info.selection, 1000, "the click selects")
            // The same fix selected in both graphs: drawn light green, and
            // ringed 14 px wide with a border in the primary colour.
            for (const chart of [plan, height]) {
                const fix = chart.seriesOf(4)
                verify(ChartProbe.selected(fix, 1))
                compare(ChartProbe.color(fix, 1), Qt.color("#90ee90"))
                verify(!ChartProbe.selected(fix, 0))
                compare(ChartProbe.color(fix, 0), Qt.color("#008000"))
                compare(ChartProbe.markerSize(fix, 0), 6)
                const mark = markOf(chart)
                verify(mark.visible)
                compare(mark.width, 14)
                compare(mark.border.width, 2)
                compare(mark.border.color, Qt.color("#2178dc"))
                const at = chart.mapToPosition(fix.at(1), fix)
                compare(Qt.point(mark.x + 7, mark.y + 7), at)
            }
            verify(info.visible)
            compare(graphArea.y + graphArea.height, info.y - 2)
            compare(model().info.sol, "Fix")
            verify(/^\d\d:\d\d:\d\d$/.test(model().info.time), model().info.time)
            for (const line of info.lines)
                verify(line.value.length > 0, line.name)

            clickPoint(height, height.seriesOf(4), 1)
            tryVerify(() => !model().info.selection, 1000, "the second click deselects")
            verify(!ChartProbe.selected(plan.seriesOf(4), 1))
            verify(!markOf(plan).visible && !markOf(height).visible)

            // Selected again, then a new collection: the mark goes with the
            // points.
            clickPoint(plan, plan.seriesOf(4), 0)
            tryVerify(() => markOf(height).visible)
            mouseClick(button(view))
            verify(!markOf(plan).visible && !markOf(height).visible)
            verify(!info.visible)
            mouseClick(button(view))
            verify(!info.visible)
            compare(root.mainModel.errors, [])
        }

        // A silent receiver: the time-out on the status line, the model
        // stopped, the points kept.
        function test_silence() {
            const view = makeView()
            const fix = charts(view)[0].seriesOf(4)
            peer.answerSentence(root.request, root.gga("6000.0000", "03000.0000", 4, "100.0"))
            mouseClick(button(view))
            tryVerify(() => fix.count === 1, 5000)
            peer.forget()
            tryVerify(() => root.mainModel.lastError === "Interrupted by timeout", 8000)
            compare(model().active, false)
            compare(button(view).text, "Start")
            compare(fix.count, 1)
        }

        // The model stopped itself at the one-day limit: the message.
        function test_oneDayLimit() {
            const view = makeView()
            model().interruptByTime()
            compare(root.mainModel.lastError, "Scatter plot logging was interrupted after the specified time")
            compare(button(view).text, "Start")
        }

        // Destroyed while collecting: the model stops and its points go;
        // while idle the points stay.
        function test_destruction() {
            let view = makeView()
            peer.answerSentence(root.request, root.gga("6000.0000", "03000.0000", 4, "100.0"))
            mouseClick(button(view))
            tryVerify(() => model().plane.xAxis.max === 30, 5000)
            view.destroy()
            wait(0)
            compare(model().active, false)
            compare(model().plane.xAxis.max, 0)
            const requests = peer.count(root.request)
            wait(1200)
            compare(peer.count(root.request), requests)
        }

        function test_russianTexts() {
            verify(Translations.load("ru"))
            const view = makeView()
            const [plan, height] = charts(view)
            compare(button(view).text, "Старт")
            compare(plan.axisX.title, "Долгота, разброс<br>0.000 м")
            compare(plan.axisY.title, "Широта, разброс<br>0.000 м")
            compare(height.axisY.title, "Высота, разброс<br>0.000 м")
            compare(height.axisX.title, "Время (UTC), длительность<br>0 мин")
            const info = Find.item(view, o => ("lines" in o))
            compare(info.lines.map(l => l.name), ["Широта", "Долгота", "Высота, м", "Решение", "Время (UTC)"])
        }

        // Portrait: the view fills a narrow swipe page; the button is half as
        // wide and centred, the graphs share the rest.
        function test_portrait() {
            root.mobilePortrait = true
            root.landscape = false
            const view = makeView(400, 600)
            const b = button(view)
            compare(b.width, 200)
            compare(b.x, 100)
            compare(b.y + b.height, 598)
            const [plan, height] = charts(view)
            compare(plan.width, 400)
            verify(plan.height > 100 && height.height > 100)
        }
    }
}
