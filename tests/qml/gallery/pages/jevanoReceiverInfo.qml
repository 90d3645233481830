import QtQuick
import Kit

// What a Jevano receiver tells about itself, row by row.
Harness {
    id: root
    width: 600
    height: 720

    Loader {
        width: parent.width
        Component.onCompleted: {
            const jevano = StandIns.build("jevano")
            const rows = [["main.curTerm", "Current port", "/dev/ser/a"], ["main.id", "ID", "JV-9F2C-0001-7734"],
                          ["main.sn", "Serial number", "8802211"], ["main.model", "Model", "Jevano T3"],
                          ["main.vendor", "Vendor", "Jevano"], ["version.board", "Board", "TRE-3"],
                          ["main.igs", "IGS", "JEV T3"], ["main.ram", "RAM", "256 MB"],
                          ["version.boot", "Boot", "3.1"], ["version.frw", "Firmware", "4.2.1"],
                          ["version.hrw", "Hardware", "2"], ["version.modem.hrw", "Modem hardware", "1"],
                          ["version.modem.type", "Modem type", "UHF"], ["version.power", "Power board", "1.4"],
                          ["temperature.rcv", "Receiver temperature, °C", "41"],
                          ["temperature.comm", "Modem temperature, °C", "37"], ["main.upTime", "Up time", "3 h 12 min"]]
            for (const r of rows) {
                jevano.set("info." + r[0] + ".name", r[1])
                jevano.set("info." + r[0] + ".value", r[2])
            }
            root.communicationModel.jevanoModel = jevano.root
            setSource("qrc:/main/Qml/Jevano/ReceiverInfo.qml", { "model": jevano.root.info })
        }
    }
}
