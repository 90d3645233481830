import QtQuick
import Enums
import Kit

// The portrait Tools page of a scripted receiver, on its tab of additional
// tools with the reboot actions open.
Harness {
    id: root
    width: 420
    height: 720
    landscape: false
    mobilePortrait: true
    android: true

    ReceiverPeer { id: receiver }

    Loader {
        anchors.fill: parent
        Component.onCompleted: {
            root.communicationModel.razeroModel = receiver.razeroModel
            root.communicationModel.connectionModel = receiver.connectionModel
            root.settingsModel.family = "razero"
            root.settingsModel.pages.tools = 1
            receiver.razeroModel.tools.resetReceiver.expanded = true
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            setSource("qrc:/main/Qml/Android/Razero/Tools.qml", { "page": Enums.LastActivePage.Tools })
            receiver.connectDevice()
            root.mainModel.connectDevice()
        }
    }
}
