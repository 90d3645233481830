import QtQuick
import Enums
import Kit
import communication.Model
import "parts/Zavo.js" as Zavo

// The portrait messages page of a Zavo receiver on its current-messages tab.
Harness {
    id: root
    width: 420
    height: 820

    Item {
        id: content
        anchors.fill: parent
        Component.onCompleted: {
            Zavo.build(StandIns, CommunicationModel)
            root.android = true
            root.settingsModel.pages.receiverParams = 1
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            Qt.createComponent("qrc:/main/Qml/Android/Zavo/Messages.qml").createObject(content, {
                page: Enums.LastActivePage.ReceiverParams })
        }
    }
}
