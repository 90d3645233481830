import QtQuick
import QtCharts

// The chart frame of both graphs. It makes one scatter series per solution
// kind on the graph's axes and hands each to the graph model, which fills
// it, colours it and marks the selected point; a click on a point asks the
// model to select it. The frame finds the clicked point itself: selecting
// remakes the markers of a series, which must not happen inside a marker's
// own mouse handling.
ChartView {
    id: chart

    required property var model
    required property var axisX
    required property var axisY
    // Solution kinds: no solution, standalone, DGPS, float, fix, other.
    readonly property int kinds: 6
    property var kindSeries: []

    // The point drawn nearest to (x, y) within its marker, as
    // {series, point}, or null.
    function pointAt(x, y) {
        let found = null
        let best = Infinity
        for (const s of kindSeries) {
            const reach = Math.max(s.markerSize, 14) / 2 + 2
            for (let i = 0; i < s.count; ++i) {
                const value = s.at(i)
                const at = mapToPosition(value, s)
                const distance = Math.hypot(at.x - x, at.y - y)
                if (distance <= reach && distance < best) {
                    best = distance
                    found = { series: s, point: value }
                }
            }
        }
        return found
    }

    // The series of a solution kind.
    function seriesOf(kind) {
        return kindSeries[kind]
    }

    margins.top: 10
    margins.left: 25
    margins.right: 35
    margins.bottom: 0
    backgroundColor: "transparent"
    plotAreaColor: "transparent"
    legend.visible: false
    antialiasing: true

    MouseArea {
        anchors.fill: parent

        onClicked: mouse => {
            const hit = chart.pointAt(mouse.x, mouse.y)
            if (hit)
                chart.model.selectByPos(hit.series.color, hit.point.x, hit.point.y)
        }
    }

    Component.onCompleted: {
        const made = []
        for (let kind = 0; kind < kinds; ++kind) {
            const s = createSeries(ChartView.SeriesTypeScatter, "", axisX, axisY)
            s.borderWidth = 0
            chart.model.attachSeries(kind, s)
            made.push(s)
        }
        kindSeries = made
    }
}
