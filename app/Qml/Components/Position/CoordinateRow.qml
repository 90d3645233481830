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
// high; where the parts are wider than the whole row, their fields narrow in
// proportion (Part's `fit`). Numbers wider than their fields shrink, all of
// the row's to one size.
Item {
    id: row

    required property var name
    required property var coord
    required property var stack
    property int nameShrink: 3
    default property alias parts: fields.data
    // The width of the fields as wide as they ask, and of the parts with
    // them (each field 2 before its 10 wide sign).
    readonly property real fieldsWidth: {
        let sum = 0
        for (let i = 0; i < fields.children.length; ++i)
            sum += fields.children[i].fieldWidth
        return sum
    }
    readonly property real partsWidth: fieldsWidth + fields.children.length * (2 + 10)
    readonly property bool stacked: width - partsWidth - hemisphere.width - 6 < nameText.leastWidth
    // The share of its asked width each field takes: less than all where
    // the parts are wider than the row.
    readonly property real fit: fieldsWidth > 0 ? Math.max(0, Math.min(1, (width - 2 - partsWidth + fieldsWidth) / fieldsWidth)) : 1
    // The one size of the numbers: the smallest at which each fits its field.
    readonly property real pointSize: {
        let least = Infinity
        for (let i = 0; i < fields.children.length; ++i)
            least = Math.min(least, fields.children[i].fittingPointSize)
        return least
    }
    readonly property real heightCell: root.modelStyle.size.height.cell

    width: parent ? parent.width : 0
    height: stacked ? 2 * heightCell : heightCell

    CEnum.Cell {
        id: hemisphere

        width: 30
        height: row.heightCell
        anchors.right: parent.right
        // By its own y, not by anchors switched with the layout: an item
        // anchored at its top and its bottom at once, even for a moment, is
        // stretched between them and keeps that height.
        y: row.stacked ? 0 : row.height - height
        model: row.coord.direction
        stack: row.stack
    }

    Row {
        id: fields

        anchors.right: row.stacked ? parent.right : hemisphere.left
        anchors.rightMargin: 2
        anchors.bottom: parent.bottom
        height: row.heightCell

        Component.onCompleted: {
            for (let i = 0; i < children.length; ++i) {
                children[i].fit = Qt.binding(() => row.fit)
                children[i].pointSize = Qt.binding(() => row.pointSize)
            }
        }
    }

    CText.Name {
        id: nameText

        anchors.right: row.stacked ? hemisphere.left : fields.left
        anchors.rightMargin: 2
        anchors.verticalCenter: undefined
        y: row.stacked ? 0 : fields.y + (fields.height - height) / 2
        text: row.name
        minimumPointSize: Math.min(font.pointSize, modelSize.text.label - row.nameShrink)
    }
}
