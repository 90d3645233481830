import QtQuick
import Enums
import communication.Model
import Kit
import "parts/JevanoData.js" as JevanoData

// The Jevano receiver parameters page over a stand-in receiver model:
// measurements, two data links, the communication panel (when the program
// has it) and the survey panel with the base and positioning open.
Harness {
    id: root
    width: 1280
    height: 800

    readonly property string communication: "qrc:/main/Qml/Jevano/ReceiverParams/Communication.qml"

    Item {
        id: content
        anchors.fill: parent
        Component.onCompleted: {
            const jevano = StandIns.build("jevano")
            JevanoData.fill(jevano)
            CommunicationModel.jevanoModel = jevano.root
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            root.mainModel.connectDevice()
            const communicationReady = Qt.createComponent(root.communication).status === Component.Ready
            if (communicationReady) {
                Qt.createComponent("qrc:/main/Qml/Jevano/ReceiverParams.qml").createObject(content, {
                    page: Enums.LastActivePage.ReceiverParams, modelJevano: jevano.root })
                return
            }
            // Until the program has the communication panel: the page's other
            // panels where the page puts them.
            const block = Qt.createComponent("qrc:/main/Qml/Components/Group/Block.qml")
            const list = Qt.createComponent("qrc:/main/Qml/Components/Group/List.qml")
            const page = Enums.LastActivePage.ReceiverParams
            const width = (root.width - 2 - 8) / 3
            const height = root.height - 2
            const dataLinkHeight = 0.3 * (height - 1)
            block.createObject(content, { x: 1, y: 2, width: width, height: height - dataLinkHeight - 6,
                                          name: "Measurements",
                                          source: "qrc:/main/Qml/Jevano/ReceiverParams/Meas.qml",
                                          props: { page: page, model: jevano.root.meas } })
            list.createObject(content, { x: 1, y: height - dataLinkHeight, width: width, height: dataLinkHeight,
                                         name: "Data Link",
                                         source: "qrc:/main/Qml/Jevano/ReceiverParams/DataLink.qml",
                                         props: { page: page, model: jevano.root.dataLink } })
            block.createObject(content, { x: 1 + 2 * (width + 4), y: 2, width: width, height: height - 2,
                                          name: "Survey", dynamicHeight: false,
                                          source: "qrc:/main/Qml/Jevano/ReceiverParams/Survey.qml",
                                          props: { page: page, model: jevano.root.params.survey } })
        }
    }
}
