import QtQuick
import "../../../Components/Text" as CText

// The options of the receiver, one row each; the selected option is
// highlighted and a click selects an option.
ListView {
    id: list

    required property real widthCell
    required property int marginHor
    readonly property int heightCell: root.modelStyle.size.height.cell
    readonly property color colorSelected: root.modelStyle.color.general.tertiary
    readonly property color colorEmpty: "transparent"

    clip: true

    delegate: Item {
        id: row

        required property string name
        required property string current
        required property string purchased
        required property string leased
        required property string date
        readonly property bool selected: row.name === list.model.selectedName

        width: list.width
        height: list.heightCell

        component Cell: CText.Selectable {
            anchors.leftMargin: list.marginHor
            width: list.widthCell
            selected: row.selected
        }

        Rectangle {
            anchors.fill: parent
            radius: 2
            color: row.selected ? list.colorSelected : list.colorEmpty
        }

        Cell {
            id: nameCell

            anchors.left: parent.left
            horizontalAlignment: Text.AlignLeft
            text: row.name
        }

        Cell {
            id: currentCell

            anchors.left: nameCell.right
            text: row.current
        }

        Cell {
            id: purchasedCell

            anchors.left: currentCell.right
            text: row.purchased
        }

        Cell {
            id: leasedCell

            anchors.left: purchasedCell.right
            text: row.leased
        }

        Cell {
            anchors.left: leasedCell.right
            anchors.right: parent.right
            anchors.rightMargin: list.marginHor
            width: undefined
            text: row.date
        }

        MouseArea {
            anchors.fill: parent
            onClicked: list.model.selectedName = row.name
        }
    }
}
