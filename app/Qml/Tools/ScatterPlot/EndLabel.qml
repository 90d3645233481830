import QtQuick as Q
import "../../Components" as C

// The label of one end of a value axis: left of the plot, level with the
// end, for an axis up (kept within the plot's height, clear of the labels
// under the plot), or under the plot, centred on the end, for an axis
// across (kept within the chart). The graph gives the chart's margins the
// room of the label's whole text.
C.Text {
    id: label

    required property var chart
    required property var axis
    required property bool high
    required property bool across
    readonly property var value: high ? axis.axisModel.max : axis.axisModel.min
    readonly property rect plot: chart.plotArea
    readonly property real at: {
        axis.min
        axis.max
        return axis.fraction(value)
    }

    function clamp(v, low, high) {
        return Math.max(low, Math.min(v, high))
    }

    visible: axis.labelsShown
    text: axis.label(value)
    height: undefined
    maximumLineCount: 1
    elide: Q.Text.ElideNone
    wrapMode: Q.Text.NoWrap
    font.pointSize: 8
    x: across ? clamp(chart.x + plot.x + plot.width * at - implicitWidth / 2, chart.x, chart.x + chart.width - implicitWidth)
              : chart.x + plot.x - implicitWidth - 6
    y: across ? chart.y + plot.y + plot.height + 4
              : clamp(chart.y + plot.y + plot.height * (1 - at) - implicitHeight / 2, chart.y + plot.y,
                      chart.y + plot.y + plot.height - implicitHeight)
    width: implicitWidth
}
