import QtQuick
import Enums
import Kit

// The new-connection panel with the network editor, its proxy switched on.
Harness {
    id: root
    width: 340
    height: 700

    ConnectionPeer {
        id: peer
    }

    function fill(model) {
        model.source = 2
        model.port.network.host = "rtk.example.org"
        model.port.network.port = "2101"
        model.port.network.login = "surveyor"
        model.port.network.password = "secret"
        model.port.proxy.enable = true
        model.port.proxy.host = "127.0.0.1"
        model.port.proxy.port = "3128"
    }

    Loader {
        anchors.fill: parent
        Component.onCompleted: {
            root.fill(peer.model)
            setSource("qrc:/main/Qml/Connection/New.qml", {
                page: Enums.LastActivePage.Connect, modelConnection: peer.model,
                modelMainToolbar: root.modelMainToolbar, logging: root.communicationModel.loggingModel })
        }
    }
}
