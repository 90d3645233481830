import QtQuick
import Enums
import Kit
import "parts" as Parts

// The modem's parameters page: its information, the UHF section open and
// the list of changes, over a scripted modem.
Harness {
    id: root
    width: 1001
    height: 640

    Parts.ScriptedModem {
        window: root
        view: "qrc:/main/Qml/RazeroModem/Params.qml"
        page: Enums.LastActivePage.ReceiverParams
        expand: ["params.uhf"]
    }
}
