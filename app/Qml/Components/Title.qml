import QtQuick as Q
import "." as C

// The title line of groups, pages and panels.
C.Text {
    required property string name

    text: name
    color: modelStyle.color.general.primary
    fontShift: 4
    font.bold: true
    verticalAlignment: Q.Text.AlignTop
}
