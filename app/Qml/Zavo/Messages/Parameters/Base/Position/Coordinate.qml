import QtQuick
import "../../../../../Components/Enum" as CEnum
import "../../../../../Components/Text" as CText
import "Coordinate" as VCoordinate

// One coordinate row: name, degrees, minutes, seconds and the direction.
Item {
    id: row

    required property string name
    required property var model
    required property var stack
    required property string inputMaskDegree

    // Writes the typed parts that differ from the model's.
    function commit() {
        if (degree.edited && degree.text !== model.degrees)
            model.degrees = degree.text
        if (minute.edited && minute.text !== model.minutes)
            model.minutes = minute.text
        if (second.edited && second.text !== model.seconds)
            model.seconds = second.text
    }

    height: root.modelStyle.size.height.cell

    CEnum.Cell {
        id: direction

        objectName: "direction"
        width: 35
        height: row.height
        anchors.right: parent.right
        model: row.model.direction
        stack: row.stack
    }

    VCoordinate.Second {
        id: second

        objectName: "seconds"
        anchors.right: direction.left
        fieldWidth: row.width * 0.2
        param: row.model.seconds
    }

    VCoordinate.Minute {
        id: minute

        objectName: "minutes"
        anchors.right: second.left
        param: row.model.minutes
    }

    VCoordinate.Degree {
        id: degree

        objectName: "degrees"
        anchors.right: minute.left
        param: row.model.degrees
        inputMask: row.inputMaskDegree
    }

    CText.Name {
        anchors.right: degree.left
        text: row.name
        // The fields leave the name little room on a narrow panel: it
        // may shrink further.
        minimumPointSize: Math.min(font.pointSize, modelSize.text.label - 6)
    }
}
