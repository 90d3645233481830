import QtQuick
import "." as CText

// A full-width band at the top of its parent with a section subtitle.
CText.Cell {
    width: parent ? parent.width : 0
    height: modelSize.height.cell * 1.2
    anchors.top: parent ? parent.top : undefined
    anchors.verticalCenter: undefined
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    color: modelStyle.color.general.tertiary
    fontShift: 2
    font.bold: true
}
