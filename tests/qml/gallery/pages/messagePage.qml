import QtQuick
import QtQuick.Controls
import Kit

// The message catalogue page, as the message set row pushes it.
Harness {
    id: root
    width: 600
    height: 420

    RecordingList {
        id: messages
        roles: ["group", "name", "description", "selected"]
        rows: [{ "group": "NMEA", "name": "GGA", "description": "Global positioning system fix data", "selected": true },
               { "group": "NMEA", "name": "GST", "description": "Pseudorange error statistics", "selected": false },
               { "group": "NMEA", "name": "ZDA", "description": "Time and date", "selected": true },
               { "group": "Razero", "name": "MTA", "description": "Temperature", "selected": false }]
    }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item {}
        Component.onCompleted: push("qrc:/main/Qml/Components/Group/Page.qml",
                                    { "name": "Messages", "stack": stack,
                                      "source": "qrc:/main/Qml/Components/MessageSet/Page.qml",
                                      "props": { "model": messages } }, StackView.Immediate)
    }
}
