import QtQuick
import "qrc:/main/Qml/Components/ExpandedList" as CExpandedList
import "qrc:/main/Qml/Components/TextField" as CTextField

// A section content with a field, as the device views write them: what the
// field commits is kept in `committed`.
CExpandedList.Actions {
    id: section

    property var committed: []
    readonly property alias field: field

    height: 60

    CTextField.Accepted {
        id: field

        y: 9
        width: 120
        value: ""
        onSetValue: section.committed.push(text)
    }
}
