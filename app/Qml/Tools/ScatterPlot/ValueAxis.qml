import QtQuick
import QtCharts
import "Title.js" as Title

// A numeric axis of the scatter plot over an axis model: ticks and labels
// only at the two ends of the model's range, and none while that range is a
// single value. The chart hides markers on the edge of its plot, so the axis
// reaches a little beyond the outermost points; a chart cannot place points
// on an empty range, so a single value is drawn in the middle of one unit
// either side, with two fixed ticks in place of the dynamic ones, which need
// a span. The bounds arrive one at a time; the axis takes them together,
// ticks fixed while it changes, so that no tick step ever meets a range it
// does not fit.
ValueAxis {
    id: axis

    required property var axisModel
    readonly property bool spread: axisModel.max > axisModel.min
    // The title as shown, grey (axis titles are rich text), its lines
    // broken to the axis' length `room` (see Title.js).
    property string title
    property real room: 0
    readonly property FontMetrics titleMetrics: FontMetrics {
        font: axis.titleFont
    }

    function apply() {
        const low = axisModel.min
        const high = axisModel.max
        const span = high > low
        const margin = span ? (high - low) * 0.05 : 1
        tickType = ValueAxis.TicksFixed
        min = low - margin
        max = high + margin
        min = low - margin
        if (!span)
            return
        tickAnchor = low
        tickInterval = high - low
        tickType = ValueAxis.TicksDynamic
    }

    // Whether the end labels are shown. Hidden ones are drawn transparent
    // rather than switched off: a chart whose axis has no labels gives its
    // title the room of "…" only, and the two-line titles are cut.
    readonly property bool labelsShown: spread

    gridVisible: false
    tickCount: 2
    labelFormat: "%.8f"
    labelsFont.pointSize: 8
    titleFont.pointSize: 10
    titleFont.bold: true
    titleText: "<span style=\"color:gray\">" + Title.fitted(title, titleMetrics, room) + "</span>"

    Component.onCompleted: apply()

    property Binding hiddenLabels: Binding {
        target: axis
        property: "labelsColor"
        value: "transparent"
        when: !axis.labelsShown
    }

    property Connections bounds: Connections {
        target: axis.axisModel

        function onMinChanged() { axis.apply() }
        function onMaxChanged() { axis.apply() }
    }
}
