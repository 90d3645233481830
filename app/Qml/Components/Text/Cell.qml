import QtQuick
import ".." as C

// A text filling one row cell: the parent's width, one cell high,
// vertically centred in the parent; as the row of a list it stays where the
// list places it.
C.Text {
    width: parent ? parent.width : 0
    height: modelSize.height.cell
    anchors.verticalCenter: parent && !ListView.view ? parent.verticalCenter : undefined
}
