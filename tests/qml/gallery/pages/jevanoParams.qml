import QtQuick
import Enums
import communication.Model
import Kit
import "parts/JevanoData.js" as JevanoData

// The Jevano receiver parameters page over a stand-in receiver model:
// measurements, two data links, the communication panel and the survey
// panel with the base and positioning open.
Harness {
    id: root
    width: 1280
    height: 800

    Item {
        id: content
        anchors.fill: parent
        Component.onCompleted: {
            const jevano = StandIns.build("jevano")
            JevanoData.fill(jevano)
            CommunicationModel.jevanoModel = jevano.root
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            root.mainModel.connectDevice()
            Qt.createComponent("qrc:/main/Qml/Jevano/ReceiverParams.qml").createObject(content, {
                page: Enums.LastActivePage.ReceiverParams, modelJevano: jevano.root })
        }
    }
}
