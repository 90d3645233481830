import QtQuick
import Enums
import Kit

// The portrait connection page after a first connection: the last tab.
Harness {
    id: root
    width: 400
    height: 700
    android: true
    mobilePortrait: true

    ConnectionPeer {
        id: peer
    }

    Loader {
        anchors.fill: parent
        Component.onCompleted: {
            peer.openedSerial("ttyUSB0")
            root.communicationModel.connectionModel = peer.model
            setSource("qrc:/main/Qml/Android/Connection.qml", { page: Enums.LastActivePage.Connect })
            root.mainModel.connectDevice()
        }
    }
}
