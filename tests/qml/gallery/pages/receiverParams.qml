import QtQuick
import Enums
import Kit

// The receiver parameters page of a connected receiver that answers from a
// script: navigation data and sensors, message outputs on two ports, and the
// antenna and Bluetooth sections opened.
Harness {
    id: root
    width: 1280
    height: 820
    complete: false

    ReceiverPeer {
        id: peer
        link: "fed"

        function play() {
            script("$PORTS$GET,MSG,LIST\r\n", "PORTS",
                   "GGA,VTG,GLL,ZDA,GSA,GSV,RMC,PRF,RT3_1001,RT3_1002,RT3_1003,RT3_1004,RT3_1005\r\n"
                   + "1,COM1:1,1,0,1,0,0,0,0,0,0,0,0,0\r\n"
                   + "2,BT2:0,0,0,0,0,0,0,0,0,0,0,0,10\r\n"
                   + "3,WEB:0,0,0,0,0,0,0,0,0,0,0,0,1\r\n")
            script("$WEATHR$GET,WEATHER\r\n", "WEATHR", "21.5,745.2,48.0,8.912,10.1,7.442,52.3")
            script("$MAGNET$GET,MAGNETIC\r\n", "MAGNET", "123.4,12.345,-3.210,40.001,42.2,0.010,-0.020,0.998,1.000,30.5")
            script("$ANTPAR$GET,ANT,PAR\r\n", "ANTPAR", "1.500000,RZ-ANT-2,3,SN000421")
            script("$BtStat$GET,BT,STATUS\r\n", "BtStat", "ON,1,Rover-7,1234,00:11:22:33:44:55\r\nCONNECTED\r\n")
            razeroModel.meas.current.expanded = true
            razeroModel.meas.sensors.expanded = true
            razeroModel.params.antenna.expanded = true
            razeroModel.params.bluetooth.expanded = true
        }
    }

    Timer {
        // The receiver's own NMEA output, once the reads have started.
        interval: 300
        running: true
        onTriggered: {
            peer.sentence("GPGGA,101500.00,5545.1234567,N,03737.7654321,E,4,18,0.7,152.340,M,14.120,M,1.0,0042")
            peer.sentence("GPGST,101500.00,0.9,0.012,0.008,35.0,0.010,0.009,0.018")
            peer.sentence("GPVTG,45.2,T,,M,0.05,N,0.09,K,D")
            peer.sentence("GPTHS,123.4,A")
            peer.sentence("GPZDA,101500.00,12,12,2026,00,00")
            root.complete = true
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
            Qt.createComponent("qrc:/main/Qml/Razero/ReceiverParams.qml").createObject(content)
        }
    }
}
