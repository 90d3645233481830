import QtQuick
import QtCharts

// The chart frame of both graphs. It makes one scatter series per solution
// kind on the graph's axes and hands each to the graph model, which fills
// it, colours it and marks the selected point; a click on a point asks the
// model to select it. The frame finds the clicked point itself: selecting
// remakes the markers of a series, which must not happen inside a marker's
// own mouse handling. The chart draws no text: the graph places it and
// gives the room of its labels around the plot (`room`), the chart's plot
// being the rest.
ChartView {
    id: chart

    required property var model
    required property var axisX
    required property var axisY
    // Solution kinds: no solution, standalone, DGPS, float, fix, other.
    readonly property int kinds: 6
    property var kindSeries: []
    // The selected point as the graph model last reported it, and where it
    // is: the series and index that hold it, or null.
    property point selectedValue
    property var marked: null
    // Bumped whenever the plot moves under the mark.
    property int layoutStamp: 0

    // The series and index of the point at value, or null.
    function find(value) {
        for (const s of kindSeries) {
            for (let i = 0; i < s.count; ++i) {
                const p = s.at(i)
                if (p.x === value.x && p.y === value.y)
                    return { series: s, index: i }
            }
        }
        return null
    }

    // Whether the mark still stands on the reported point (a clear or a new
    // collection empties the series).
    function markStands() {
        if (!marked || marked.index >= marked.series.count)
            return false
        const p = marked.series.at(marked.index)
        return p.x === selectedValue.x && p.y === selectedValue.y
    }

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

    // The room left of, above, right of and under the plot, in pixels.
    property var room: [0, 6, 0, 0]

    width: parent ? parent.width : 0
    plotArea: Qt.rect(room[0], room[1], Math.max(0, width - room[0] - room[2]), Math.max(0, height - room[1] - room[3]))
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

    // A ring 14 px wide with a 2 px border around the selected point, which
    // the chart draws in its selected colour: the chart draws every marker
    // of a series at one size.
    Rectangle {
        id: mark

        readonly property point at: {
            chart.layoutStamp
            return chart.marked ? chart.mapToPosition(chart.selectedValue, chart.marked.series) : Qt.point(0, 0)
        }

        visible: chart.marked !== null && chart.marked.series.count > 0 && chart.markStands()
        x: at.x - width / 2
        y: at.y - height / 2
        width: 14
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: root.modelStyle.color.general.primary
    }

    onPlotAreaChanged: ++layoutStamp

    Connections {
        target: chart.model

        function onPtChanged(x, y) {
            chart.selectedValue = Qt.point(x, y)
        }

        function onSelectByPosOccured() {
            chart.marked = chart.find(chart.selectedValue)
        }

        function onSelectByIndexOccured(selected) {
            chart.marked = selected ? chart.find(chart.selectedValue) : null
        }
    }

    Connections {
        target: chart.axisX

        function onMinChanged() { ++chart.layoutStamp }
        function onMaxChanged() { ++chart.layoutStamp }
    }

    Connections {
        target: chart.axisY

        function onMinChanged() { ++chart.layoutStamp }
        function onMaxChanged() { ++chart.layoutStamp }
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
