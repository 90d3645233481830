import QtQuick
import "../Text" as CText
import "../Enum" as CEnum

// One coordinate row, one cell high: the name at the left, then the parts
// its user gives as children (degrees, minutes, seconds, side by side),
// ending 2 left of the hemisphere cell at the right edge, whose choice page
// lists the coordinate's hemispheres. `nameShrink`: how many points below
// the label size the name may shrink where the parts leave it little room.
Item {
    id: row

    required property var name
    required property var coord
    required property var stack
    property int nameShrink: 3
    default property alias parts: fields.data

    width: parent ? parent.width : 0
    height: root.modelStyle.size.height.cell

    CEnum.Cell {
        id: hemisphere

        width: 30
        anchors.right: parent.right
        model: row.coord.direction
        stack: row.stack
    }

    Row {
        id: fields

        anchors.right: hemisphere.left
        anchors.rightMargin: 2
        height: row.height
    }

    CText.Name {
        anchors.right: fields.left
        anchors.rightMargin: 2
        text: row.name
        minimumPointSize: Math.min(font.pointSize, modelSize.text.label - row.nameShrink)
    }
}
