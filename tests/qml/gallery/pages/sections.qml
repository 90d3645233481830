import QtQuick
import QtQuick.Controls
import Kit
import "qrc:/main/Qml/Components" as C
import "qrc:/main/Qml/Components/Group" as CGroup

// Collapsible sections inside a titled panel, beside a list panel.
Harness {
    id: root
    width: 820
    height: 520

    RecordingSection { id: navigation; expanded: true }
    RecordingSection { id: sensors; expanded: false }

    CGroup.Block {
        x: 10
        y: 10
        width: 400
        height: 500
        name: "Measurements"
        dynamicHeight: false
        source: Qt.resolvedUrl("parts/Sections.qml")
        props: { "first": navigation, "second": sensors }
    }

    CGroup.List {
        x: 420
        y: 10
        width: 390
        height: 500
        name: "Ports"
        source: Qt.resolvedUrl("parts/Rows.qml")
        props: ({})
    }
}
