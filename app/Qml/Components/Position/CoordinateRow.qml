import QtQuick
import "../Text" as CText
import "../Enum" as CEnum

// One coordinate row, one cell high: the name at the left, then the parts
// its user gives as children (degrees, minutes, seconds, side by side),
// ending 2 left of the hemisphere cell at the right edge, whose choice page
// lists the coordinate's hemispheres. `nameShrink`: how many points below
// the label size the name may shrink where the parts leave it little room.
// Where they leave it less than that (a narrow panel), the name and the
// hemisphere cell stand on a line above the parts, and the row is two cells
// high.
Item {
    id: row

    required property var name
    required property var coord
    required property var stack
    property int nameShrink: 3
    default property alias parts: fields.data
    readonly property bool stacked: width - fields.width - hemisphere.width - 6 < nameText.leastWidth
    readonly property real heightCell: root.modelStyle.size.height.cell

    width: parent ? parent.width : 0
    height: stacked ? 2 * heightCell : heightCell

    CEnum.Cell {
        id: hemisphere

        width: 30
        height: row.heightCell
        anchors.right: parent.right
        anchors.top: row.stacked ? parent.top : undefined
        anchors.bottom: row.stacked ? undefined : parent.bottom
        model: row.coord.direction
        stack: row.stack
    }

    Row {
        id: fields

        anchors.right: row.stacked ? parent.right : hemisphere.left
        anchors.rightMargin: 2
        anchors.bottom: parent.bottom
        height: row.heightCell
    }

    CText.Name {
        id: nameText

        anchors.right: row.stacked ? hemisphere.left : fields.left
        anchors.rightMargin: 2
        anchors.verticalCenter: row.stacked ? undefined : fields.verticalCenter
        anchors.top: row.stacked ? parent.top : undefined
        text: row.name
        minimumPointSize: Math.min(font.pointSize, modelSize.text.label - row.nameShrink)
    }
}
