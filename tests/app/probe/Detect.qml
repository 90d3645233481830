import QtQuick
import settings.Model
import main.Model

// Opens the last connection as the main window does once it is complete,
// and reports what the device search decides.
Item {
    id: probe

    function report(name, value) {
        console.info("probe " + name + "=" + value)
    }

    Connections {
        target: MainModel
        function onConnected() {
            probe.report("connected", MainModel.isConnected())
            probe.report("isRazero", SettingsModel.isRazero())
            probe.report("isRazeroModem", SettingsModel.isRazeroModem())
            Qt.exit(0)
        }
        function onError(text) {
            probe.report("error", text)
        }
        function onDisconnected() {
            probe.report("disconnected", MainModel.isConnected())
            Qt.exit(3)
        }
    }

    Component.onCompleted: MainModel.openLastPort()
}
