import QtQuick
import Enums
import Kit
import "qrc:/main/Qml" as V

// The terminal page of a scripted Razero receiver over the program's own
// models: a command sent and what the receiver wrote back.
Harness {
    id: root
    width: 1001
    height: 640

    ReceiverPeer { id: peer; link: "program" }

    Loader {
        anchors.fill: parent
        Component.onCompleted: {
            peer.start()
            root.settingsModel = peer.settingsModel
            root.mainModel = peer.mainModel
            root.communicationModel = peer.communicationModel
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            setSource("qrc:/main/Qml/Terminal.qml", { "page": Enums.LastActivePage.Terminal })
            peer.write("$GPGGA,120000.00,5546.3381,N,03737.1824,E,4,24,0.6,152.301,M,14.212,M,1.0,0001*40\r\n"
                       + "$GPVTG,12.5,T,,M,0.04,N,0.07,K,D*3D\r\n")
        }
    }
}
