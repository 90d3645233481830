import QtQuick
import "../../../../../Components/Enum" as CEnum
import "../../../../../Components/Text" as CText
import "Coordinate" as VCoordinate

// One coordinate row: name, degrees, minutes, seconds and the direction,
// one cell high. Where the fields leave the name less than its least width
// (a narrow panel), the name and the direction stand on a line above the
// fields, which close up and narrow the degrees and minutes for the seconds
// field to take the rest of that line, and the row is two cells high.
// Numbers wider than their fields shrink, all of the row's to one size.
Item {
    id: row

    required property string name
    required property var model
    required property var stack
    required property string inputMaskDegree
    readonly property real heightCell: root.modelStyle.size.height.cell
    // The one size of the numbers: the smallest at which each fits its field.
    readonly property real pointSize: Math.min(degree.fittingPointSize, minute.fittingPointSize, second.fittingPointSize)
    readonly property bool stacked: width - direction.width - (width * 0.2 + 10) - 40 - 44 < nameText.leastWidth

    // Writes the typed parts that differ from the model's.
    function commit() {
        if (degree.edited && degree.text !== model.degrees)
            model.degrees = degree.text
        if (minute.edited && minute.text !== model.minutes)
            model.minutes = minute.text
        if (second.edited && second.text !== model.seconds)
            model.seconds = second.text
    }

    height: stacked ? 2 * heightCell : heightCell

    CEnum.Cell {
        id: direction

        objectName: "direction"
        width: 35
        height: row.heightCell
        anchors.right: parent.right
        anchors.top: parent.top
        model: row.model.direction
        stack: row.stack
    }

    VCoordinate.Second {
        id: second

        pointSize: row.pointSize
        objectName: "seconds"
        height: row.heightCell
        anchors.right: row.stacked ? parent.right : direction.left
        anchors.bottom: parent.bottom
        fieldWidth: row.stacked ? row.width - minute.width - degree.width - 10 : row.width * 0.2
        param: row.model.seconds
    }

    VCoordinate.Minute {
        id: minute

        pointSize: row.pointSize
        objectName: "minutes"
        width: fieldWidth + 10 + (row.stacked ? 0 : 4)
        height: row.heightCell
        fieldWidth: row.stacked ? 22 : 26
        anchors.right: second.left
        anchors.bottom: parent.bottom
        param: row.model.minutes
    }

    VCoordinate.Degree {
        id: degree

        pointSize: row.pointSize
        objectName: "degrees"
        width: fieldWidth + 10 + (row.stacked ? 0 : 4)
        height: row.heightCell
        fieldWidth: row.stacked ? 26 : 30
        anchors.right: minute.left
        anchors.bottom: parent.bottom
        param: row.model.degrees
        inputMask: row.inputMaskDegree
    }

    CText.Name {
        id: nameText

        anchors.right: row.stacked ? direction.left : degree.left
        anchors.verticalCenter: direction.verticalCenter
        text: row.name
        // The fields leave the name little room on a narrow panel: it
        // may shrink further.
        minimumPointSize: Math.min(font.pointSize, modelSize.text.label - 6)
    }
}
