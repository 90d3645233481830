import QtQuick
import Enums
import Kit

// The parameter sections of a scripted receiver: message set with picks,
// rover modes, Wi-Fi joined to a network and battery.
Harness {
    id: root
    width: 1280
    height: 1000

    ReceiverPeer {
        id: peer
        link: "fed"

        function play() {
            script("$WfSts$GET,WIFI,STATUS\r\n", "WfSts",
                   "ON\r\nCONNECTED,1,2,SiteNet,5,6,7,-58,9,10,192.168.4.17\r\n")
            script("$BATTR$GET,BATTERY\r\n", "BATTR", "Voltage: 8012000\r\nTemperature: 27\r\nCapacity: 86\r\n"
                   + "Full discharge: 20400\r\nDischarge current: 1350\r\nBattery capacity: 6400000\r\nHealth: Good\r\n")
            const names = razeroModel.params.messages.names
            for (const index of [0, 2, 18])
                names.select(index)
            for (const section of ["messages", "rover", "wifi", "battery"])
                razeroModel.params[section].expanded = true
        }
    }

    Item {
        id: content
        anchors.fill: parent
        Component.onCompleted: {
            peer.play()
            peer.attach(root.mainModel)
            root.communicationModel.razeroModel = peer.razeroModel
            root.settingsModel.family = "razero"
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.ReceiverParams
            root.mainModel.connectDevice()
            Qt.createComponent("qrc:/main/Qml/Razero/ReceiverParams/Parameters.qml").createObject(content, {
                page: Enums.LastActivePage.ReceiverParams, model: peer.razeroModel.params,
                width: 440, height: root.height })
        }
    }
}
