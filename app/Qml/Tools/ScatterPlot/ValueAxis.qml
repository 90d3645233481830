import QtQuick
import QtCharts

// A numeric axis of the scatter plot over an axis model: ticks only at the
// two ends of the model's range, and none while that range is a single
// value. The chart hides markers on the edge of its plot, so the axis
// reaches a little beyond the outermost points; a chart cannot place points
// on an empty range, so a single value is drawn in the middle of one unit
// either side, with two fixed ticks in place of the dynamic ones, which need
// a span. The bounds arrive one at a time; the axis takes them together,
// ticks fixed while it changes, so that no tick step ever meets a range it
// does not fit.
//
// The chart draws neither the labels nor the title: a chart cuts a label or
// a title that is longer than the room it gives the axis to "…". The graph
// shows them beside its plot in texts of their own (EndLabel, AxisTitle),
// from `title` and `label()`.
ValueAxis {
    id: axis

    required property var axisModel
    readonly property bool spread: axisModel.max > axisModel.min
    // The title, shown by the graph (see AxisTitle).
    property string title
    // Digits after the point of the end labels.
    property int decimals: 8
    // The end labels are shown while the points spread along the axis.
    readonly property bool labelsShown: spread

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

    // A value as its end label reads.
    function label(value) {
        return Number(value).toFixed(decimals)
    }

    // Where a value stands along the axis, from 0 at its start to 1 at its
    // end.
    function fraction(value) {
        const at = (value - min) / (max - min)
        return isFinite(at) ? at : 0.5
    }

    gridVisible: false
    tickCount: 2
    labelsVisible: false
    titleVisible: false

    Component.onCompleted: apply()

    property Connections bounds: Connections {
        target: axis.axisModel

        function onMinChanged() { axis.apply() }
        function onMaxChanged() { axis.apply() }
    }
}
