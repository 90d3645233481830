import QtQuick
import Enums
import Kit

// A scripted Razero receiver with satellites of four systems and an
// elevation mask of 15, connected, its satellites page active; `view` is
// loaded once the models are in place.
Item {
    id: sky

    required property Item window
    required property url view
    property var properties: ({})
    // The portrait page's tab.
    property int tab: 0

    anchors.fill: parent

    ReceiverPeer {
        id: peer
    }

    Loader {
        id: loader

        anchors.fill: parent
        active: false
    }

    Component.onCompleted: {
        peer.playReceiver("13,2,40,65,45,42,40,0,0,0,U,5,120,30,41,38,0,36,0,0,U,12,210,12,33,0,0,0,0,0,_,15,300,48,44,40,39,38,0,0,U,24,350,8,28,0,0,0,0,0,S,29,75,82,48,45,44,0,42,0,U,66,160,55,43,40,0,0,0,0,U,72,260,22,37,35,0,0,0,0,E,80,20,35,40,38,0,0,0,0,U,103,100,60,46,0,0,44,0,0,U,111,230,40,41,0,0,39,0,0,U,206,140,70,45,43,0,0,0,0,U,219,320,25,36,34,0,0,0,0,_", "15")
        window.communicationModel.razeroModel = { "satellites": peer.razeroModel.satellites }
        window.settingsModel.family = "razero"
        window.settingsModel.satSystems = peer.satSystems
        window.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Satellites
        window.settingsModel.pages.satellites = tab
        peer.connectDevice()
        loader.setSource(view, properties)
        loader.active = true
        window.mainModel.connectDevice()
    }
}
