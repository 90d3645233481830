import QtQuick
import "." as ScatterPlot

// The plan graph: longitude across, latitude up, each axis titled with the
// spread of the points along it in metres. A degree of latitude is taken as
// 111000 m, a degree of longitude as that times the cosine of the mean
// latitude. The latitude's title stands above the plot, the longitude's
// under it; the end labels beside and under the plot.
Item {
    id: graph

    required property var model
    readonly property real factor: 111000
    readonly property real meanLatitude: (model.yAxis.min + model.yAxis.max) / 2
    readonly property real factorLongitude: factor * Math.cos(meanLatitude * Math.PI / 180)
    // The height of all but the plot: titles, labels and gaps.
    readonly property real frame: titleUp.anchors.topMargin + titleUp.height + chart.room[1] + chart.room[3] + titleAcross.height
    readonly property alias upTitle: titleUp
    readonly property alias acrossTitle: titleAcross
    readonly property var labels: [upLow, upHigh, acrossLow, acrossHigh]

    width: parent ? parent.width : 0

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
        axisX: xAxis
        axisY: yAxis
        room: [Math.max(upLow.implicitWidth, upHigh.implicitWidth) + 6, 6,
               Math.max(acrossLow.implicitWidth, acrossHigh.implicitWidth) / 2, acrossLow.implicitHeight + 4]
    }

    ScatterPlot.AxisTitle {
        id: titleAcross

        anchors.bottom: parent.bottom
        title: xAxis.title
    }

    ScatterPlot.EndLabel { id: upLow; chart: chart; axis: yAxis; high: false; across: false }
    ScatterPlot.EndLabel { id: upHigh; chart: chart; axis: yAxis; high: true; across: false }
    ScatterPlot.EndLabel { id: acrossLow; chart: chart; axis: xAxis; high: false; across: true }
    ScatterPlot.EndLabel { id: acrossHigh; chart: chart; axis: xAxis; high: true; across: true }

    ScatterPlot.ValueAxis {
        id: xAxis

        axisModel: graph.model.xAxis
        title: qsTr("%1, scatter%2%3 m").arg(qsTr("Longitude")).arg(" ")
                                             .arg(((axisModel.max - axisModel.min) * graph.factorLongitude).toFixed(3))
    }

    ScatterPlot.ValueAxis {
        id: yAxis

        axisModel: graph.model.yAxis
        title: qsTr("%1, scatter%2%3 m").arg(qsTr("Latitude")).arg(" ")
                                             .arg(((axisModel.max - axisModel.min) * graph.factor).toFixed(3))
    }
}
