import QtQuick
import QtCharts
import "." as ScatterPlot
import "Title.js" as Title

// The height over the time of arrival. The time labels are the UTC time of
// day, as the title says, at the two ends of the axis.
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

    // The start and the end label of the bounds. The labels are the axis'
    // keys: all of the last bounds go first (from a copy: the axis' own list
    // is live and each removal shortens it), and an end label that reads as
    // the start label (a span of a whole day) is told apart by an invisible
    // mark, since the axis refuses a label it holds already. Without bounds
    // the axis keeps two labels all the same, unseen as long as the height
    // axis shows none: a chart stands the title of an axis without labels
    // above the graph.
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

    width: parent ? parent.width : 0

    Component.onCompleted: relabel()

    Connections {
        target: graph.timeModel

        function onMinChanged() { graph.relabel() }
        function onMaxChanged() { graph.relabel() }
    }

    ScatterPlot.GraphsView {
        id: chart

        model: graph.model
        axisX: timeAxis
        axisY: yAxis
    }

    ScatterPlot.ValueAxis {
        id: yAxis

        axisModel: graph.model.yAxis
        room: chart.plotArea.height
        labelFormat: "%.3f"
        title: qsTr("Height, scatter%1%2 m").arg("<br>").arg((axisModel.max - axisModel.min).toFixed(3))
    }

    CategoryAxis {
        id: timeAxis

        // A little before the first arrival, whose marker the chart would
        // hide on the edge.
        min: graph.timeSet ? graph.timeModel.min.getTime() - 0.03 * (graph.timeModel.max - graph.timeModel.min) : 0
        max: graph.timeSet ? graph.timeModel.max.getTime() : 1
        labelsPosition: CategoryAxis.AxisLabelsPositionOnValue
        gridVisible: yAxis.gridVisible
        labelsFont.pointSize: 8
        titleFont: yAxis.titleFont
        // The title as shown, grey as that of the height axis.
        property string title: qsTr("Time (UTC), duration%1%2 min").arg("<br>").arg(graph.timeModel.duration)

        readonly property FontMetrics titleMetrics: FontMetrics {
            font: timeAxis.titleFont
        }

        titleText: "<span style=\"color:gray\">" + Title.fitted(title, titleMetrics, chart.plotArea.width) + "</span>"

        // Labels shown with those of the height axis (see ValueAxis).
        property Binding hiddenLabels: Binding {
            target: timeAxis
            property: "labelsColor"
            value: "transparent"
            when: !yAxis.labelsShown
        }
    }
}
