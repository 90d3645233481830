import QtQuick
import QtQuick.Controls
import Enums
import Kit

// The connection page with a stored serial connection, recent entries and
// a connected receiver.
Harness {
    id: root
    width: 1001
    height: 640

    ConnectionPeer {
        id: peer
        Component.onCompleted: {
            ports = ["COM1", "COM2", "COM10"]
            setPortInfo("COM2", "FTDI", "A1B2", "/dev/ttyUSB0", "USB Serial")
            openedSerial("COM2")
            openedNetwork("rtk.example.org", "2101", "surveyor", "secret")
            model.port.serialPort.port.update()
        }
    }


    RecordingText { id: receiverId; name: "Receiver ID"; value: "R-0042" }
    RecordingText { id: receiverPort; name: "Current Port"; value: "COM2" }
    RecordingText { id: board; name: "GNSS Board ID"; value: "B-7" }
    RecordingText { id: modelName; name: "Model"; value: "Razero R1" }
    RecordingText { id: gnss; name: "GNSS FW"; value: "5.1.2" }
    RecordingText { id: web; name: "Web"; value: "2.0" }
    RecordingText { id: uboot; name: "U-Boot"; value: "2020.1" }
    RecordingText { id: linux; name: "Linux"; value: "5.10" }

    RecordingModel {
        id: info
        property var ids: QtObject {
            property var receiver: receiverId
            property var board: board
        }
        property var port: receiverPort
        property var version: QtObject {
            property var model: modelName
            property var gnss: gnss
            property var web: web
            property var uboot: uboot
            property var linuxVer: linux
        }
    }

    Loader {
        anchors.fill: parent
        Component.onCompleted: {
            root.communicationModel.connectionModel = peer.model
            root.communicationModel.razeroModel = { info: info }
            root.settingsModel.family = "razero"
            setSource("qrc:/main/Qml/Connection.qml", { page: Enums.LastActivePage.Connect })
            root.mainModel.connectDevice()
        }
    }
}
