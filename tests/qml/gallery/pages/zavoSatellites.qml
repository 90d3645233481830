import QtQuick
import Kit
import communication.Model
import "parts/Zavo.js" as Zavo

// The satellite table of a Zavo receiver over stand-in data: two systems,
// nine columns.
Harness {
    id: root
    width: 900
    height: 400

    Item {
        id: content
        anchors.fill: parent
        Component.onCompleted: {
            const zavo = Zavo.build(StandIns, CommunicationModel)
            Qt.createComponent("qrc:/main/Qml/Zavo/Satellites/List.qml").createObject(content, {
                model: zavo.root.satellites })
        }
    }
}
