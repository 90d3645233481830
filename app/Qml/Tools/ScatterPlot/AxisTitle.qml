import QtQuick as Q
import "../../Components" as C

// The title of a graph's axis, grey and bold, on one line where the graph
// is wide enough, else broken at blanks; no word of it is ever cut, and a
// value stays on the line of its unit.
C.Text {
    required property string title

    width: parent ? parent.width : 0
    height: undefined
    maximumLineCount: undefined
    elide: Q.Text.ElideNone
    wrapMode: Q.Text.WordWrap
    color: "grey"
    font.pointSize: 10
    font.bold: true
    text: title.replace(/ (\S+)$/, "\u00a0$1")
}
