import QtQuick
import Enums
import Kit

// The tools page of a Jevano receiver: the scatter plot and the additional
// tools. The two tool models are the program's own (it has them for every
// receiver), connected to a scripted receiver on 127.0.0.1; the reboot
// section's model is the stand-in of the Jevano model.
Harness {
    id: root
    width: 1201
    height: 700

    ReceiverPeer { id: peer; link: "program" }

    QtObject {
        id: jevanoModel

        property var standIn: null
        readonly property var tools: QtObject {
            readonly property var scatterPlot: peer.communicationModel ? peer.communicationModel.razeroModel.tools.scatterPlot : null
            readonly property var distToLast: peer.communicationModel ? peer.communicationModel.razeroModel.tools.distToLast : null
            readonly property var resetReceiver: jevanoModel.standIn ? jevanoModel.standIn.root.tools.resetReceiver : null
        }
    }

    QtObject {
        id: communication

        readonly property var jevanoModel: jevanoModel
    }

    Loader {
        anchors.fill: parent
        Component.onCompleted: {
            jevanoModel.standIn = StandIns.build("jevano")
            jevanoModel.standIn.set("tools.resetReceiver.expanded", true)
            peer.start()
            root.settingsModel = peer.settingsModel
            root.mainModel = peer.mainModel
            root.communicationModel = communication
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            setSource("qrc:/main/Qml/Jevano/Tools.qml", {})
        }
    }
}
