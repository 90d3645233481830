import QtQuick
import QtQuick.Controls.Material

// The frame of a command line, or of one row of it: as wide as its parent,
// rounded, drawn in the theme's frame colour.
Rectangle {
    width: parent ? parent.width : 0
    radius: 4
    color: "transparent"
    border.width: 1
    border.color: Material.frameColor
}
