import QtQuick
import QtCharts
import "." as ScatterPlot

// The height over the time of arrival. The time labels are the UTC time of
// day, as the title says, at the two ends of the axis. The height's title
// stands above the plot, the time's under it, the end labels beside and
// under the plot.
Item {
    id: graph

    required property var model
    readonly property var timeModel: model.xAxis
    readonly property bool timeSet: valid(timeModel.min) && valid(timeModel.max)

    function valid(date) {
        return !isNaN(date.getTime())
    }

    // "hh:mm" of an instant in UTC.
    function utc(date) {
        const two = n => (n < 10 ? "0" : "") + n
        return two(date.getUTCHours()) + ":" + two(date.getUTCMinutes())
    }

    // The start and the end key of the bounds, which mark the axis' ends
    // (the graph shows the end labels itself). All of the last keys go first
    // (from a copy: the axis' own list is live and each removal shortens
    // it), and an end key that reads as the start key (a span of a whole
    // day) is told apart by an invisible mark, since the axis refuses a key
    // it holds already. Without bounds the axis keeps two keys all the same.
    function relabel() {
        for (const label of Array.from(timeAxis.categoriesLabels))
            timeAxis.remove(label)
        if (!valid(timeModel.min) || !valid(timeModel.max)) {
            timeAxis.startValue = 0
            timeAxis.append("00:00", 0)
            timeAxis.append("00:01", 1)
            return
        }
        const start = utc(timeModel.min)
        const end = utc(timeModel.max)
        timeAxis.startValue = timeModel.min.getTime()
        timeAxis.append(start, timeModel.min.getTime())
        timeAxis.append(end === start ? end + "\u200B" : end, timeModel.max.getTime())
    }

    // The height of all but the plot: titles, labels and gaps.
    readonly property real frame: titleUp.anchors.topMargin + titleUp.height + chart.room[1] + chart.room[3] + titleAcross.height
    readonly property alias upTitle: titleUp
    readonly property alias acrossTitle: titleAcross
    readonly property var labels: [upLow, upHigh, acrossLow, acrossHigh]

    width: parent ? parent.width : 0

    Component.onCompleted: relabel()

    Connections {
        target: graph.timeModel

        function onMinChanged() { graph.relabel() }
        function onMaxChanged() { graph.relabel() }
    }

    ScatterPlot.AxisTitle {
        id: titleUp

        anchors.top: parent.top
        anchors.topMargin: 2
        horizontalAlignment: Text.AlignLeft
        title: yAxis.title
    }

    ScatterPlot.GraphsView {
        id: chart

        anchors.top: titleUp.bottom
        anchors.bottom: titleAcross.top
        model: graph.model
        axisX: timeAxis
        axisY: yAxis
        room: [Math.max(upLow.implicitWidth, upHigh.implicitWidth) + 6, 6,
               Math.max(acrossLow.implicitWidth, acrossHigh.implicitWidth) / 2, acrossLow.implicitHeight + 4]
    }

    ScatterPlot.AxisTitle {
        id: titleAcross

        anchors.bottom: parent.bottom
        title: timeAxis.title
    }

    ScatterPlot.EndLabel { id: upLow; chart: chart; axis: yAxis; high: false; across: false }
    ScatterPlot.EndLabel { id: upHigh; chart: chart; axis: yAxis; high: true; across: false }
    ScatterPlot.EndLabel { id: acrossLow; chart: chart; axis: timeAxis; high: false; across: true }
    ScatterPlot.EndLabel { id: acrossHigh; chart: chart; axis: timeAxis; high: true; across: true }

    ScatterPlot.ValueAxis {
        id: yAxis

        axisModel: graph.model.yAxis
        decimals: 3
        title: qsTr("Height, scatter%1%2 m").arg(" ").arg((axisModel.max - axisModel.min).toFixed(3))
    }

    CategoryAxis {
        id: timeAxis

        // A little before the first arrival, whose marker the chart would
        // hide on the edge.
        min: graph.timeSet ? graph.timeModel.min.getTime() - 0.03 * (graph.timeModel.max - graph.timeModel.min) : 0
        max: graph.timeSet ? graph.timeModel.max.getTime() : 1
        labelsPosition: CategoryAxis.AxisLabelsPositionOnValue
        gridVisible: yAxis.gridVisible
        labelsVisible: false
        titleVisible: false
        // The title, shown by the graph (see AxisTitle).
        property string title: qsTr("Time (UTC), duration%1%2 min").arg(" ").arg(graph.timeModel.duration)
        // The end labels, shown by the graph (see EndLabel) with those of
        // the height axis.
        readonly property var axisModel: graph.timeModel
        readonly property bool labelsShown: yAxis.labelsShown

        function label(value) {
            return graph.valid(value) ? graph.utc(value) : "00:00"
        }

        function fraction(value) {
            const at = (value - min) / (max - min)
            return isFinite(at) ? at : 0.5
        }
    }
}
