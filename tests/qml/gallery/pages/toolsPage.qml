import QtQuick
import Enums
import Kit

// The receiver's Tools page over the program's own models on a scripted
// receiver: the scatter plot, the additional tools with the reboot actions
// open, and the firmware loader's first step.
Harness {
    id: root
    width: 1001
    height: 640

    ReceiverPeer { id: receiver }

    Loader {
        anchors.fill: parent
        Component.onCompleted: {
            root.communicationModel.razeroModel = receiver.razeroModel
            root.communicationModel.connectionModel = receiver.connectionModel
            root.settingsModel.family = "razero"
            receiver.overNetwork()
            receiver.razeroModel.tools.resetReceiver.expanded = true
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            setSource("qrc:/main/Qml/Razero/Tools.qml", {})
            receiver.connectDevice()
            root.mainModel.connectDevice()
        }
    }
}
