import QtQuick
import "qrc:/main/Qml/Components/ExpandedList" as CExpandedList

// A section content as the device views write them: an Actions root with
// a body of its own.
CExpandedList.Actions {
    id: section

    height: 120

    Rectangle {
        anchors.fill: parent
        color: "lightsteelblue"
    }
}
