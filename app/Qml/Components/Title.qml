import QtQuick as Q
import "." as C

// The title line of groups, pages and panels. A title longer than its line
// is drawn smaller, down to two points under the label size, in up to two
// lines broken between its words, rather than losing its end.
C.Text {
    required property string name

    text: name
    color: modelStyle.color.general.primary
    fontShift: 4
    font.bold: true
    verticalAlignment: Q.Text.AlignTop
    wrapMode: Q.Text.WordWrap
    fontSizeMode: Q.Text.Fit
    minimumPointSize: modelSize.text.label - 2
}
