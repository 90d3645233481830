import QtQuick
import QtQuick.Controls
import "qrc:/main/Qml/Components" as C

// An ExpandedList with two sections as the first item of a StackView.
StackView {
    id: stack

    required property var first
    required property var second

    initialItem: C.ExpandedList {
        model: [
            { "title": "Navigation Data", "source": Qt.resolvedUrl("Section.qml"),
              "props": { "page": 2, "model": stack.first } },
            { "title": "Sensors", "source": Qt.resolvedUrl("Section.qml"),
              "props": { "page": 2, "model": stack.second } }
        ]
    }
}
