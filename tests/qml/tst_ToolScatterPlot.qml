import QtQuick
import QtTest
import Enums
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

    // The real model fed its fixes at once, with its time axis moved by
    // hand: the labels after minutes of positions without waiting them.
    ScatterPlotFeed { id: feed }

    TextMetrics { id: labelMetrics }

    Component {
        id: toolsComponent

        Loader {
            width: 1024
            height: 768 - 120
            source: "qrc:/main/Qml/Razero/Tools.qml"
        }
    }

    FontMetrics { id: titleMetrics }

    readonly property string request: "$GET,MSG,GGA\r\n"

    function gga(lat, lon, quality, altitude, hemisphere) {
        return "GPGGA,101010.00," + lat + "," + (hemisphere || "N") + "," + lon + ",E," + quality + ",12,0.8,"
                + altitude + ",M,20.0,M,,"
    }

    TestCase {
        name: "ToolScatterPlot"
        when: windowShown

        function init() {
            root.reset()
            peer.reset()
            verify(peer.open(), "the scripted receiver is found")
            root.communicationModel.razeroModel = peer.razeroModel
            feed.model.stop()
            feed.model.clear()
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

        function makeFeedView(width, height) {
            const component = Qt.createComponent("qrc:/main/Qml/Tools/ScatterPlot.qml")
            compare(component.status, Component.Ready, component.errorString())
            const view = createTemporaryObject(component, root.contentItem, { model: feed.model })
            verify(view !== null)
            view.width = width
            view.height = height
            return view
        }

        // "hh:mm" of an instant in UTC.
        function utc(date) {
            return String(date.getUTCHours()).padStart(2, "0") + ":" + String(date.getUTCMinutes()).padStart(2, "0")
        }

        // Every line of an axis title as the chart is given it, each no
        // longer than `room`, and together all the words of the title.
        function checkTitleFits(axis, room, what) {
            titleMetrics.font = axis.titleFont
            const shown = axis.titleText.replace(/<\/?span[^>]*>/g, "")
            const lines = shown.split("<br>")
            for (const line of lines)
                verify(titleMetrics.advanceWidth(line) <= room, what + ": \"" + line + "\" in " + room + " px")
            compare(lines.join(" "), axis.title.replace(/<br>/g, " "), what + ": every word")
            return lines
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

        // The two fixes, 0.0001 degree of longitude apart at latitude 60
        // (or the one given), answered one after the other; then the
        // receiver falls silent.
        function collectTwoFixes(view, latitude, hemisphere) {
            const lat = latitude || "6000.0000"
            const fix = charts(view)[0].seriesOf(4)
            peer.answerSentence(root.request, root.gga(lat, "03000.0000", 4, "100.0", hemisphere))
            mouseClick(button(view))
            compare(model().active, true)
            compare(button(view).text, "Stop")
            tryVerify(() => fix.count === 1, 5000)
            peer.forget()
            peer.answerSentence(root.request, root.gga(lat, "03000.0060", 4, "100.5", hemisphere))
            tryVerify(() => fix.count === 2, 5000)
            peer.forget()
            mouseClick(button(view))
            compare(model().active, false)
            compare(button(view).text, "Start")
        }

        // The longitude spread in metres is the spread in degrees times
        // 111000 m times the cosine of the mean latitude, as a degree of
        // longitude narrows towards the poles; the latitude spread has no
        // such factor.
        function test_longitudeSpread_data() {
            return [
                { tag: "equator", latitude: "0000.0000", hemisphere: "N", across: "11.100" },
                { tag: "60 N", latitude: "6000.0000", hemisphere: "N", across: "5.550" },
                { tag: "60 S", latitude: "6000.0000", hemisphere: "S", across: "5.550" },
                { tag: "80 N", latitude: "8000.0000", hemisphere: "N", across: "1.927" },
            ]
        }

        function test_longitudeSpread(data) {
            const view = makeView()
            collectTwoFixes(view, data.latitude, data.hemisphere)
            const plan = charts(view)[0]
            compare(plan.axisX.title, "Longitude, scatter<br>" + data.across + " m")
            compare(plan.axisY.title, "Latitude, scatter<br>0.000 m")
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

        // The time axis moved three times, as after 1, 5 and 9 minutes of
        // positions: the start label stays, the two labels read the bounds
        // in order at the two ends of the axis and stand apart; the title
        // keeps its duration line.
        function test_timeAxisMoves_data() {
            return [{ tag: "English", language: "", title: "Time (UTC), duration<br>%1 min" },
                    { tag: "Russian", language: "ru", title: "Время (UTC), длительность<br>%1 мин" }]
        }

        function test_timeAxisMoves(data) {
            if (data.language)
                verify(Translations.load(data.language))
            // The scatter plot panel of the tools page at the default window.
            const view = makeFeedView(330, 600)
            const height = charts(view)[1]
            const axis = height.axisX
            const bounds = feed.model.height.xAxis
            feed.model.start()
            // Two heights, so that the labels are shown.
            feed.fix(60.0, 30.0, 100.0, 4)
            feed.fix(60.00001, 30.00002, 100.2, 4)
            verify(axis.labelsColor.a > 0)
            const start = bounds.min.getTime()
            for (const minutes of [1, 5, 9]) {
                feed.passTime(minutes * 60)
                const what = minutes + " min"
                compare(bounds.max.getTime() - start, (minutes + 1) * 60000, what)
                compare(bounds.min.getTime(), start, what)
                compare(axis.categoriesLabels, [utc(bounds.min), utc(bounds.max)], what + ": the start label kept")
                compare(axis.title, data.title.arg(minutes + 1), what)
                waitForRendering(height)
                // Where the chart draws the labels: centred on their values.
                const series = height.seriesOf(4)
                const at = value => height.mapToPosition(Qt.point(value, 100.1), series).x
                labelMetrics.font = axis.labelsFont
                labelMetrics.text = axis.categoriesLabels[0]
                const first = { x: at(start), half: labelMetrics.advanceWidth / 2 }
                labelMetrics.text = axis.categoriesLabels[1]
                const last = { x: at(bounds.max.getTime()), half: labelMetrics.advanceWidth / 2 }
                const plot = height.plotArea
                verify(first.x > plot.x && first.x < plot.x + plot.width / 10, what + ": the start label at the left end: " + first.x)
                verify(Math.abs(last.x - (plot.x + plot.width)) < 1, what + ": the end label at the right end: " + last.x)
                verify(first.x + first.half + 4 <= last.x - last.half, what + ": the labels apart: " + first.x + ", " + last.x)
                verify(first.x - first.half >= 0 && last.x + last.half <= height.width, what + ": the labels in the chart")
                checkTitleFits(axis, plot.width, what)
            }
            feed.model.stop()
        }

        // Axis titles break their lines where the axis is short, in both
        // languages, before Start and with points, on the tools page's panel
        // at the default window and in portrait: no line is longer than its
        // axis, and no word is lost.
        function test_axisTitlesFit_data() {
            const out = []
            for (const language of ["", "ru"])
                for (const size of [[330, 600], [400, 600]])
                    out.push({ tag: (language || "en") + " " + size[0], language: language, width: size[0], height: size[1] })
            return out
        }

        function test_axisTitlesFit(data) {
            if (data.language)
                verify(Translations.load(data.language))
            const view = makeFeedView(data.width, data.height)
            const check = () => {
                for (const chart of charts(view)) {
                    waitForRendering(chart)
                    checkTitleFits(chart.axisX, chart.plotArea.width, "across")
                    checkTitleFits(chart.axisY, chart.plotArea.height, "up")
                }
            }
            check()
            feed.model.start()
            feed.fix(60.0, 30.0, 100.0, 4)
            feed.fix(60.00001, 30.00002, 100.2, 4)
            feed.passTime(9 * 60)
            check()
            feed.model.stop()
        }

        // Before Start the time axis has no bounds: its title stands under
        // the height graph all the same, not over it. The grey titles are
        // all that is drawn in grey as dark as theirs (the labels are not
        // drawn): nothing of them over the plot's top, the time title under
        // its bottom (the height title stands beside the plot).
        function test_timeTitleUnderTheGraphBeforeStart_data() {
            return [{ tag: "English", language: "" }, { tag: "Russian", language: "ru" }]
        }

        function test_timeTitleUnderTheGraphBeforeStart(data) {
            if (data.language)
                verify(Translations.load(data.language))
            // The receiver's tools page in the window's page area at the
            // default size.
            root.settingsModel.family = "razero"
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            const page = createTemporaryObject(toolsComponent, root.contentItem)
            tryVerify(() => charts(page).length === 2, 5000, "the scatter plot is made")
            const height = charts(page)[1]
            verify(isNaN(model().height.xAxis.min.getTime()), "no bounds before Start")
            waitForRendering(page)
            // The page stands at the window's origin; its shot holds the chart.
            const image = grabImage(page)
            const chart = height.mapToItem(page, 0, 0)
            const plot = height.plotArea
            let above = 0
            let under = 0
            for (let y = 0; y < height.height; ++y) {
                for (let x = 0; x < height.width; ++x) {
                    const c = image.pixel(Math.round(chart.x) + x, Math.round(chart.y) + y)
                    // The core of a grey title's strokes.
                    if (c.a === 1 && c.r === c.g && c.g === c.b && c.r <= 0x90 / 255) {
                        if (y < plot.y)
                            ++above
                        else if (y > plot.y + plot.height)
                            ++under
                    }
                }
            }
            compare(above, 0, "nothing of a title over the plot")
            verify(under > 20, "the time title under the plot: " + under)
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
