import QtQuick
import "." as ScatterPlot

// The plan graph: longitude across, latitude up, each axis titled with the
// spread of the points along it in metres. A degree of latitude is taken as
// 111000 m, a degree of longitude as that times the cosine of the mean
// latitude.
Item {
    id: graph

    required property var model
    readonly property real factor: 111000
    readonly property real meanLatitude: (model.yAxis.min + model.yAxis.max) / 2
    readonly property real factorLongitude: factor * Math.cos(meanLatitude * Math.PI / 180)

    width: parent ? parent.width : 0

    ScatterPlot.GraphsView {
        id: chart

        model: graph.model
        axisX: xAxis
        axisY: yAxis
    }

    ScatterPlot.ValueAxis {
        id: xAxis

        axisModel: graph.model.xAxis
        room: chart.plotArea.width
        title: qsTr("%1, scatter%2%3 m").arg(qsTr("Longitude")).arg("<br>")
                                             .arg(((axisModel.max - axisModel.min) * graph.factorLongitude).toFixed(3))
    }

    ScatterPlot.ValueAxis {
        id: yAxis

        axisModel: graph.model.yAxis
        room: chart.plotArea.height
        title: qsTr("%1, scatter%2%3 m").arg(qsTr("Latitude")).arg("<br>")
                                             .arg(((axisModel.max - axisModel.min) * graph.factor).toFixed(3))
    }
}
