import QtQuick
import Enums
import communication.Model
import Kit
import "parts/JevanoData.js" as JevanoData

// The portrait Jevano receiver parameters page at its "Measurements" tab,
// with data links, over the stand-in data of the desktop page.
Harness {
    id: root
    width: 480
    height: 860

    Item {
        id: content
        anchors.fill: parent
        Component.onCompleted: {
            root.android = true
            root.mobilePortrait = true
            root.settingsModel.pages.receiverParams = 0
            const jevano = StandIns.build("jevano")
            JevanoData.fill(jevano)
            CommunicationModel.jevanoModel = jevano.root
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            root.mainModel.connectDevice()
            Qt.createComponent("qrc:/main/Qml/Android/Jevano/Meas.qml").createObject(content, {
                width: root.width, height: root.height,
                page: Enums.LastActivePage.ReceiverParams, modelJevano: jevano.root })
        }
    }
}
