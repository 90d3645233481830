import QtQuick
import QtTest
import Enums
import QtCharts
import Kit
import "qrc:/main/Qml/TerminalMode/Terminal" as TT
import "content/Find.js" as Find
import "content/Fit.js" as Fit
import "content/Settle.js" as Settle
import "content/Shrink.js" as Shrink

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

    Component {
        id: toolsComponent

        Loader {
            width: 1024
            height: 768 - 120
            source: "qrc:/main/Qml/Razero/Tools.qml"
        }
    }

    // The terminal mode's page area: its scatter-plot side panel over the
    // real model, as wide as the terminal's tools (three tenths).
    QtObject {
        id: terminalScatterPlot
        property bool active: true
        readonly property var origin: peer.razeroModel.tools.scatterPlot
    }

    Component {
        id: terminalComponent

        Item {
            width: 1024
            height: 768 - 120

            TT.ScatterPlot {
                anchors.right: parent.right
                anchors.top: parent.top
                // Under the terminal's tool strip and command line, each
                // 2 px below the one before.
                anchors.topMargin: root.modelStyle.size.height.pageToolbar + 2 + 50 + 2
                anchors.bottom: parent.bottom
                width: parent.width * 0.3
                model: terminalScatterPlot
            }
        }
    }

    readonly property string request: "$GET,MSG,GGA\r\n"

    function gga(lat, lon, quality, altitude, hemisphere) {
        return "GPGGA,101010.00," + lat + "," + (hemisphere || "N") + "," + lon + ",E," + quality + ",12,0.8,"
                + altitude + ",M,20.0,M,,"
    }

    TestCase {
        id: test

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

        // An axis title shown whole: no line lost, each line within the
        // graph's width (a title breaks only at blanks).
        function checkTitleFits(title, what) {
            verify(!title.truncated, what + ": \"" + title.text + "\" cut")
            verify(title.contentWidth <= title.width + 0.5, what + ": \"" + title.text + "\" is " + title.contentWidth + " px in " + title.width)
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

        // Until the second fix is drawn: the points spread across. A first
        // answer still on its way when the receiver was given the second
        // (a busy machine reads it late) is drawn once more before it.
        function secondFix(fix) {
            const across = model().plane.xAxis
            tryVerify(() => fix.count >= 2 && across.max > across.min, 5000, "the second fix drawn")
        }

        // The points of a series that differ: a fix drawn twice is one.
        function distinct(series) {
            const seen = new Set()
            for (let i = 0; i < series.count; ++i) {
                const point = series.at(i)
                seen.add(point.x + "," + point.y)
            }
            return seen.size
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
            tryVerify(() => fix.count >= 1, 5000)
            peer.forget()
            peer.answerSentence(root.request, root.gga(lat, "03000.0060", 4, "100.5", hemisphere))
            secondFix(fix)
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
            compare(plan.axisX.title, "Longitude, scatter " + data.across + " m")
            compare(plan.axisY.title, "Latitude, scatter 0.000 m")
        }

        function test_twoFixes() {
            const view = makeView()
            const [plan, height] = charts(view)
            collectTwoFixes(view)
            const fix = plan.seriesOf(4)
            compare(distinct(fix), 2)
            compare(distinct(height.seriesOf(4)), 2)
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
            compare(xAxis.title, "Longitude, scatter 5.550 m")
            compare(yAxis.title, "Latitude, scatter 0.000 m")
            compare(plan.parent.acrossTitle.title, xAxis.title)
            compare(plan.parent.upTitle.title, yAxis.title)
            compare(plan.parent.upTitle.text, "Latitude, scatter 0.000\u00a0m")
            // The end labels of the spread only, in degrees to 8 digits.
            const [upLow, upHigh, acrossLow, acrossHigh] = plan.parent.labels
            verify(xAxis.labelsShown && acrossLow.visible && acrossHigh.visible)
            verify(!yAxis.labelsShown && !upLow.visible && !upHigh.visible)
            compare([acrossLow.text, acrossHigh.text], ["30.00000000", "30.00010000"])
            compare(xAxis.tickInterval, lon.max - lon.min)
            compare(xAxis.tickAnchor, lon.min)
            compare(xAxis.tickType, ValueAxis.TicksDynamic)
            compare(yAxis.tickType, ValueAxis.TicksFixed)

            // Heights 120.0 and 120.5: the spread and labels in metres.
            compare(height.axisY.title, "Height, scatter 0.500 m")
            verify(height.axisY.labelsShown)
            const time = height.axisX
            compare(height.parent.labels.map(l => l.visible ? l.text : ""),
                    ["120.000", "120.500"].concat(time.categoriesLabels))
            compare(time.title, "Time (UTC), duration 1 min")
            compare(height.parent.acrossTitle.title, time.title)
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
            // The graph area, which scrolls where it is too short for both.
            const graphArea = Find.item(view, o => ("contentY" in o))
            compare(graphArea.y + graphArea.height, button(view).y - 2)

            // The second fix is the last point.
            const second = plan.seriesOf(4).count - 1
            compare(plan.seriesOf(4).at(second), Qt.point(30.0001, 60))
            clickPoint(plan, plan.seriesOf(4), second)
            tryVerify(() => model().info.selection, 1000, "the click selects")
            // The same fix selected in both graphs: drawn light green, and
            // ringed 14 px wide with a border in the primary colour.
            for (const chart of [plan, height]) {
                const fix = chart.seriesOf(4)
                verify(ChartProbe.selected(fix, second))
                compare(ChartProbe.color(fix, second), Qt.color("#90ee90"))
                verify(!ChartProbe.selected(fix, 0))
                compare(ChartProbe.color(fix, 0), Qt.color("#008000"))
                compare(ChartProbe.markerSize(fix, 0), 6)
                const mark = markOf(chart)
                verify(mark.visible)
                compare(mark.width, 14)
                compare(mark.border.width, 2)
                compare(mark.border.color, Qt.color("#2178dc"))
                const at = chart.mapToPosition(fix.at(second), fix)
                compare(Qt.point(mark.x + 7, mark.y + 7), at)
            }
            verify(info.visible)
            compare(graphArea.y + graphArea.height, info.y - 2)
            compare(model().info.sol, "Fix")
            verify(/^\d\d:\d\d:\d\d$/.test(model().info.time), model().info.time)
            for (const line of info.lines)
                verify(line.value.length > 0, line.name)

            clickPoint(height, height.seriesOf(4), second)
            tryVerify(() => !model().info.selection, 1000, "the second click deselects")
            verify(!ChartProbe.selected(plan.seriesOf(4), second))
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
            tryVerify(() => fix.count >= 1, 5000)
            peer.forget()
            tryVerify(() => root.mainModel.lastError === "Interrupted by timeout", 8000)
            compare(model().active, false)
            compare(button(view).text, "Start")
            compare(distinct(fix), 1)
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
            // Counted where the model sends, not where the receiver reads:
            // on a busy machine a request sent before the destruction may
            // reach the receiver only during the wait.
            const requests = peer.sentCount(root.request)
            wait(1200)
            compare(peer.sentCount(root.request), requests)
        }

        // The time axis moved three times, as after 1, 5 and 9 minutes of
        // positions: the start label stays, the two labels read the bounds
        // in order at the two ends of the axis and stand apart; the title
        // keeps its duration line.
        function test_timeAxisMoves_data() {
            return [{ tag: "English", language: "", title: "Time (UTC), duration %1 min" },
                    { tag: "Russian", language: "ru", title: "Время (UTC), длительность %1 мин" }]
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
            const [first, last] = height.parent.labels.slice(2)
            verify(first.visible && last.visible)
            const start = bounds.min.getTime()
            for (const minutes of [1, 5, 9]) {
                feed.passTime(minutes * 60)
                const what = minutes + " min"
                compare(bounds.max.getTime() - start, (minutes + 1) * 60000, what)
                compare(bounds.min.getTime(), start, what)
                compare(axis.categoriesLabels, [utc(bounds.min), utc(bounds.max)], what + ": the start label kept")
                compare(axis.title, data.title.arg(minutes + 1), what)
                waitForRendering(height)
                // Where the labels stand: under the plot, centred on their
                // values, apart and within the graph.
                compare([first.text, last.text], [utc(bounds.min), utc(bounds.max)], what + ": the labels")
                const series = height.seriesOf(4)
                const at = value => height.x + height.mapToPosition(Qt.point(value, 100.1), series).x
                const plot = height.plotArea
                verify(Math.abs(first.x + first.width / 2 - at(start)) < 1, what + ": the start label on the start: " + first.x)
                verify(Math.abs(last.x + last.width / 2 - at(bounds.max.getTime())) < 1, what + ": the end label on the end: " + last.x)
                verify(Math.abs(at(bounds.max.getTime()) - (height.x + plot.x + plot.width)) < 1, what + ": the end at the plot's right")
                verify(first.x + first.width + 4 <= last.x, what + ": the labels apart: " + first.x + ", " + last.x)
                verify(first.x >= 0 && last.x + last.width <= height.width, what + ": the labels in the graph")
                verify(first.y >= height.y + plot.y + plot.height, what + ": the labels under the plot")
                checkTitleFits(height.parent.acrossTitle, what)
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
                    checkTitleFits(chart.parent.acrossTitle, "across")
                    checkTitleFits(chart.parent.upTitle, "up")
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
        // the height graph all the same, the height's title above it, and
        // the chart draws no title of its own.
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
            const graph = height.parent
            verify(isNaN(model().height.xAxis.min.getTime()), "no bounds before Start")
            waitForRendering(page)
            verify(graph.acrossTitle.visible && graph.upTitle.visible)
            verify(graph.acrossTitle.y >= height.y + height.plotArea.y + height.plotArea.height, "the time title under the plot")
            verify(graph.upTitle.y + graph.upTitle.height <= height.y + height.plotArea.y, "the height title above the plot")
            compare(ChartProbe.drawnTexts(height).filter(t => !/^\d\d:\d\d$/.test(t)), [], "the chart draws the time labels only")
        }

        // Two fixes of real length (a latitude of 48.13512345 degrees) on
        // the receiver's tools page and in the terminal mode's side panel,
        // the window at the default size, made the least, and back: every
        // end label reads its whole value where nothing covers it, every
        // title stands whole above or under its plot, what the chart draws
        // itself (the time labels) is whole, in both languages, each plot
        // keeps room to draw its points in, and Start/Stop stays in the
        // view.
        function test_wholeAfterShrink_data() {
            const out = []
            for (const place of ["tools", "terminal"])
                for (const language of ["", "ru"])
                    out.push({ tag: place + (language ? " Russian" : ""), place: place, language: language })
            return out
        }

        function test_wholeAfterShrink(data) {
            if (data.language)
                verify(Translations.load(data.language))
            let page
            if (data.place === "tools") {
                root.settingsModel.family = "razero"
                root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
                page = createTemporaryObject(toolsComponent, root.contentItem)
            } else {
                page = createTemporaryObject(terminalComponent, root.contentItem)
            }
            tryVerify(() => charts(page).length === 2, 5000, "the scatter plot is made")
            let view = charts(page)[0]
            while (!(view.model && view.model.plane !== undefined))
                view = view.parent
            const [plan, height] = charts(page)
            // 48.13512345 N 11.58198765 E, then 48.13513580 N 11.58200308 E;
            // heights over the ellipsoid (geoid 20 m above it).
            const fix = plan.seriesOf(4)
            peer.answerSentence(root.request, root.gga("4808.1074070", "01134.9192590", 4, "519.123"))
            mouseClick(button(view))
            tryVerify(() => fix.count >= 1, 5000)
            peer.forget()
            peer.answerSentence(root.request, root.gga("4808.1081480", "01134.9201848", 4, "519.987"))
            secondFix(fix)
            peer.forget()
            mouseClick(button(view))
            compare(model().active, false)
            const expected = [["48.13512345", "48.13513580", "11.58198765", "11.58200308"], ["539.123", "539.987", utc(model().height.xAxis.min), utc(model().height.xAxis.max)]]
            // The window's page area as large as the page, for the shots.
            const window = [root.width, root.height]
            for (const size of [[1024, 768 - 120], [640, 480 - 120], [1024, 768 - 120]]) {
                root.width = page.width = size[0]
                root.height = page.height = size[1]
                const at = size[0] + " x " + size[1] + ": "
                verify(Settle.steady(test, height), at + "laid out")
                for (const chart of [plan, height])
                    waitForRendering(chart)
                Shrink.shot(test, page, "scatter " + data.tag + " " + size[0])
                ;[plan, height].forEach((chart, i) => {
                    const graph = chart.parent
                    const what = at + (i === 0 ? "plan: " : "height: ")
                    const titles = [graph.upTitle, graph.acrossTitle]
                    for (const title of titles)
                        checkTitleFits(title, what + "title")
                    const plot = chart.plotArea
                    verify(graph.upTitle.y + graph.upTitle.height <= chart.y + plot.y, what + "the title up above the plot")
                    verify(graph.acrossTitle.y >= chart.y + plot.y + plot.height, what + "the title across under the plot")
                    compare(graph.labels.map(l => l.text), expected[i], what + "the end labels")
                    const boxes = []
                    for (const label of graph.labels) {
                        verify(label.visible && !label.truncated, what + label.text)
                        const box = Shrink.box(label, graph, Fit)
                        verify(box.x >= -0.5 && box.x + box.w <= graph.width + 0.5, what + label.text + " within the graph: " + box.x)
                        // Beside or under the plot, never on it.
                        const inside = box.x + box.w > chart.x + plot.x + 0.5 && box.y + box.h > chart.y + plot.y + 0.5
                                && box.y < chart.y + plot.y + plot.height - 0.5
                        verify(!inside, what + label.text + " on the plot")
                        boxes.push(box)
                    }
                    for (const title of titles)
                        boxes.push(Shrink.box(title, graph, Fit))
                    for (let a = 0; a < boxes.length; ++a)
                        for (let b = a + 1; b < boxes.length; ++b)
                            verify(!Fit.overlap(boxes[a], boxes[b]), what + "texts " + a + " and " + b + " drawn over each other")
                    for (const drawn of ChartProbe.drawnTexts(chart))
                        verify(drawn.indexOf("\u2026") < 0, what + "the chart cut \"" + drawn + "\"")
                    verify(plot.height >= 60, what + "a plot " + plot.height + " px high")
                    const series = chart.seriesOf(4)
                    for (let p = 0; p < series.count; ++p) {
                        const point = chart.mapToPosition(series.at(p), series)
                        verify(point.y >= plot.y - 0.5 && point.y <= plot.y + plot.height + 0.5
                               && point.x >= plot.x - 0.5 && point.x <= plot.x + plot.width + 0.5,
                               what + "point " + p + " drawn at " + point.x + ", " + point.y + " off the plot")
                    }
                })
                const b = button(view)
                const bottom = b.mapToItem(view, 0, b.height).y
                verify(b.visible && bottom <= view.height + 0.5, at + "Start and Stop within the view")
            }
            root.width = window[0]
            root.height = window[1]
        }

        function test_russianTexts() {
            verify(Translations.load("ru"))
            const view = makeView()
            const [plan, height] = charts(view)
            compare(button(view).text, "Старт")
            compare(plan.axisX.title, "Долгота, разброс 0.000 м")
            compare(plan.axisY.title, "Широта, разброс 0.000 м")
            compare(height.axisY.title, "Высота, разброс 0.000 м")
            compare(height.axisX.title, "Время (UTC), длительность 0 мин")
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
