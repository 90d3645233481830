import QtQuick
import Enums
import Kit
import communication.Model
import "parts/Zavo.js" as Zavo

// The parameter sections of a Zavo receiver over stand-in data: ports, the
// base position with its profile and the raw data section.
Harness {
    id: root
    width: 520
    height: 1300

    Item {
        id: content
        anchors.fill: parent
        Component.onCompleted: {
            const zavo = Zavo.build(StandIns, CommunicationModel)
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            for (const section of ["parameters.ports", "parameters.base", "parameters.rawData"])
                zavo.set(section + ".expanded", true)
            const panel = Qt.createComponent("qrc:/main/Qml/Zavo/Messages/Parameters.qml").createObject(content, {
                page: Enums.LastActivePage.ReceiverParams, modelZavo: zavo.root })
            panel.width = root.width
            panel.height = root.height
        }
    }
}
