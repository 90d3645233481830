import QtQuick
import Kit

// Stand-ins for what the device information views read of the receiver
// model (`razeroModel.info`) and of the modem model
// (`razeroModemModel.params`), with a few values filled in.
QtObject {
    id: models

    property RecordingModel receiverInfo: RecordingModel {
        property var ids: QtObject {
            property var receiver: RecordingText { name: "Receiver ID"; value: "R-0042" }
            property var board: RecordingText { name: "GNSS Board ID"; value: "B-7" }
        }
        property var port: RecordingText { name: "Current Port"; value: "COM1" }
        property var version: QtObject {
            property var model: RecordingText { name: "Model"; value: "Razero R1" }
            property var gnss: RecordingText { name: "GNSS FW"; value: "5.1" }
            property var web: RecordingText { name: "Web" }
            property var uboot: RecordingText { name: "U-Boot" }
            property var linuxVer: RecordingText { name: "Linux" }
        }
    }

    property RecordingModel modemParams: RecordingModel {
        // "id" cannot be declared as a property of a QML object: the
        // information is a plain map of the rows below.
        property var info: ({ "id": modemId, "model": modemModel, "serialNum": serialNum, "verFw": verFw,
                              "verBl": verBl, "cpuNum": cpuNum, "revDig": revDig, "revRf": revRf,
                              "thempDig": thempDig, "thempRf": thempRf })
        property var adc: QtObject {
            property var rssi: RecordingText { name: "Rssi" }
            property var ant: RecordingText { name: "Antenna" }
            property var pwr: RecordingText { name: "Power" }
            property var _8v4: RecordingText { name: "8v4" }
        }
    }

    property list<QtObject> rows: [
        RecordingText { id: modemId; name: "Id"; value: "M-9" },
        RecordingText { id: modemModel; name: "Model"; value: "RM-1" },
        RecordingText { id: serialNum; name: "Serial number" },
        RecordingText { id: verFw; name: "Firmware" },
        RecordingText { id: verBl; name: "Bootloader" },
        RecordingText { id: cpuNum; name: "CPU" },
        RecordingText { id: revDig; name: "Digital" },
        RecordingText { id: revRf; name: "RF" },
        RecordingText { id: thempDig; name: "Temperature Digital, °C" },
        RecordingText { id: thempRf; name: "Temperature RF, °C" }
    ]
}
