import QtQuick
import "../../Text" as CText
import "../../Enum" as CEnum
import "Row" as CPositionGeoRow

// One coordinate row: name, degree, minute and second fields and the
// hemisphere cell, whose choice page lists the model's hemispheres.
Item {
    id: row

    required property var name
    required property var coord
    required property var stack

    width: parent ? parent.width : 0
    height: root.modelStyle.size.height.cell

    CEnum.Cell {
        id: hemisphere

        width: 30
        anchors.right: parent.right
        model: row.coord.direction
        stack: row.stack
    }

    CPositionGeoRow.Second {
        id: second

        anchors.right: hemisphere.left
        anchors.rightMargin: 2
        coord: row.coord
    }

    CPositionGeoRow.Minute {
        id: minute

        anchors.right: second.left
        coord: row.coord
    }

    CPositionGeoRow.Degree {
        id: degree

        anchors.right: minute.left
        coord: row.coord
    }

    CText.Name {
        anchors.right: degree.left
        anchors.rightMargin: 2
        text: row.name
        // The fields leave the name little room on a narrow panel: it
        // may shrink further.
        minimumPointSize: Math.min(font.pointSize, modelSize.text.label - 6)
    }
}
