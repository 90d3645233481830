import QtQuick
import "../../../../../../Components/Text" as CText
import "../../../../../../Components/Enum" as CEnum
import "Row" as VRow

// One coordinate: its name, degrees, minutes, seconds and hemisphere.
Item {
    id: row

    required property string name
    required property var coord
    required property var stack
    required property var degreeValidator

    width: parent ? parent.width : 0
    height: root.modelStyle.size.height.cell

    CEnum.Cell {
        id: hemisphere

        width: 30
        anchors.right: parent.right
        model: row.coord.direction
        stack: row.stack
    }

    VRow.Second {
        id: second

        anchors.right: hemisphere.left
        anchors.rightMargin: 2
        coord: row.coord
    }

    VRow.Minute {
        id: minute

        anchors.right: second.left
        coord: row.coord
    }

    VRow.Degree {
        id: degree

        anchors.right: minute.left
        coord: row.coord
        degreeValidator: row.degreeValidator
    }

    CText.Name {
        anchors.right: degree.left
        anchors.rightMargin: 2
        height: row.height
        text: row.name
    }
}
