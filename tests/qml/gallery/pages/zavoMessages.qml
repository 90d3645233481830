import QtQuick
import Enums
import Kit
import communication.Model
import "parts/Zavo.js" as Zavo

// The messages page of a Zavo receiver over stand-in data: measurements,
// the current messages by port and the parameter sections.
Harness {
    id: root
    width: 1400
    height: 900

    Item {
        id: content
        anchors.fill: parent
        Component.onCompleted: {
            const zavo = Zavo.build(StandIns, CommunicationModel)
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            zavo.set("messages.collection.expanded", true)
            Qt.createComponent("qrc:/main/Qml/Zavo/Messages.qml").createObject(content)
        }
    }
}
