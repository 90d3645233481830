import QtQuick
import QtCharts
import "." as ScatterPlot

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

    function relabel() {
        for (const label of timeAxis.categoriesLabels)
            timeAxis.remove(label)
        if (!valid(timeModel.min) || !valid(timeModel.max))
            return
        timeAxis.startValue = timeModel.min.getTime()
        timeAxis.append(utc(timeModel.min), timeModel.min.getTime())
        timeAxis.append(utc(timeModel.max), timeModel.max.getTime())
    }

    width: parent ? parent.width : 0

    Component.onCompleted: relabel()

    Connections {
        target: graph.timeModel

        function onMinChanged() { graph.relabel() }
        function onMaxChanged() { graph.relabel() }
    }

    ScatterPlot.GraphsView {
        model: graph.model
        axisX: timeAxis
        axisY: yAxis
    }

    ScatterPlot.ValueAxis {
        id: yAxis

        axisModel: graph.model.yAxis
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

        titleText: "<span style=\"color:gray\">" + title + "</span>"

        // Labels shown with those of the height axis (see ValueAxis).
        property Binding hiddenLabels: Binding {
            target: timeAxis
            property: "labelsColor"
            value: "transparent"
            when: !yAxis.labelsShown
        }
    }
}
