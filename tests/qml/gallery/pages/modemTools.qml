import QtQuick
import Enums
import Kit
import "parts" as Parts

// The modem's tools page: the firmware upload and the reboot section open,
// over a scripted modem.
Harness {
    id: root
    width: 1001
    height: 640

    Parts.ScriptedModem {
        window: root
        view: "qrc:/main/Qml/RazeroModem/Tools.qml"
        page: Enums.LastActivePage.Tools
        expand: ["tools.reset"]
    }
}
