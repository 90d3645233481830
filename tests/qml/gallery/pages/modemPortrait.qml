import QtQuick
import Enums
import Kit
import "parts" as Parts

// The modem's parameters page in portrait over a scripted modem.
Harness {
    id: root
    width: 420
    height: 720
    landscape: false
    mobilePortrait: true
    android: true

    Parts.ScriptedModem {
        window: root
        view: "qrc:/main/Qml/Android/RazeroModem/Params.qml"
        page: Enums.LastActivePage.ReceiverParams
        expand: ["params.uhf"]
    }
}
