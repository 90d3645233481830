import QtQuick
import QtQuick.Controls
import Kit
import "qrc:/main/Qml/Components" as C
import "qrc:/main/Qml/Components/Enum" as CEnum

// Choice rows, the message set row and the position editor.
Harness {
    id: root
    width: 520
    height: 420

    RecordingChoice { id: period; name: "Period, s"; values: ["1", "5", "10"]; index: 1 }
    RecordingChoice { id: none; name: "Wireless"; values: ["Off", "On"]; index: -1 }
    RecordingList {
        id: messages
        roles: ["group", "name", "description", "selected"]
        rows: [{ "group": "NMEA", "name": "GGA", "description": "Fix data", "selected": true },
               { "group": "NMEA", "name": "GST", "description": "Error statistics", "selected": true }]
    }
    RecordingList {
        id: empty
        roles: ["group", "name", "description", "selected"]
        rows: [{ "group": "NMEA", "name": "GGA", "description": "Fix data", "selected": false }]
    }
    RecordingPosition { id: place }

    Component.onCompleted: {
        place.lat.assign(55, 45, 12.5, 0)
        place.lon.assign(37, 37, 1.25, 1)
        place.alt = 156.25
    }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Column {
            width: 500
            spacing: 2
            CEnum.Param { width: 500; model: period; stack: stack }
            CEnum.Param { width: 500; model: none; stack: stack }
            C.MessageSet { width: 500; model: messages; stack: stack }
            C.MessageSet { width: 500; model: empty; stack: stack }
            C.Position { width: 500; model: place; stack: stack }
        }
    }
}
