import QtQuick
import Enums
import Kit
import "../../content/FilesReceiver.js" as Wire

// The portrait Files page, its Files tab, over the program's own models on
// a network connection to a scripted receiver that lists its files (more
// than it shows), records a file and reports its recording settings.
Harness {
    id: root
    width: 420
    height: 700

    ReceiverPeer {
        id: receiver
        Component.onCompleted: {
            Wire.script(receiver, "0,LOG0007,1714557600,1,5242880", "ERASE,60,BASE,TIME",
                        Wire.files(["LOG0010.txt,1048576,2024-05-01 10:00:00", "LOG0009.txt,524288,2024-04-30 08:00:00",
                                    "LOG0008.txt,2048,2024-04-29 08:00:00", "base 2.rtcm,73400320,2024-04-28 06:30:00"])
                        + "and 12 more files\r\n")
        }
    }

    Loader {
        anchors.fill: parent
        Component.onCompleted: {
            root.communicationModel.razeroModel = receiver.razeroModel
            root.communicationModel.connectionModel = receiver.connectionModel
            root.settingsModel.family = "razero"
            root.android = true
            root.mobilePortrait = true
            receiver.overNetwork()
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Files
            setSource("qrc:/main/Qml/Android/Razero/Files.qml", { page: Enums.LastActivePage.Files })
            receiver.connectDevice()
            root.mainModel.connectDevice()
        }
    }
}
