import QtQuick
import ".." as C

// A text filling one row cell: the parent's width, one cell high,
// vertically centred in the parent.
C.Text {
    width: parent ? parent.width : 0
    height: modelSize.height.cell
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
}
