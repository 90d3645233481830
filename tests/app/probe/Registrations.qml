import QtQuick
import settings.Model
import communication.Model
import main.Model
import main.Model.Style
import Enums
import ConnectionSource

// Reads every published singleton and enumeration, tries to create the
// enumeration types, and reports on the console.
Item {
    id: probe

    property bool switched: false
    property int languageChanges: 0

    function report(name, value) {
        console.info("probe " + name + "=" + value)
    }

    function tryCreate(type) {
        try {
            Qt.createQmlObject("import " + type + "\n" + type + " {}", probe)
            return "created"
        } catch (e) {
            return e.qmlErrors[0].message
        }
    }

    Connections {
        target: MainModel
        function onMessage(text) {
            probe.report("message", text)
            if (text.indexOf("Reconnect in") === 0) {
                probe.switched = true
                SettingsModel.language.selectLanguage(1)
                SettingsModel.language.selectLanguage(0)
            }
        }
        function onAppLanguageChanged() {
            if (probe.switched) {
                probe.languageChanges += 1
                probe.report("languageChanged", probe.languageChanges)
                Qt.exit(7)
            }
        }
    }

    Component.onCompleted: {
        report("isRazero", typeof SettingsModel.isRazero())
        report("connected", MainModel.isConnected())
        report("downloadMode", MainModel.isDownloadMode())
        report("style", MainStyle.color.disable.secondary)
        report("page", Enums.LastActivePage.Tools)
        report("source", ConnectionSource.Network)
        report("terminalMode", CommunicationModel.terminalModeModel.active)
        report("sameReceiver", CommunicationModel.razeroModel === CommunicationModel.razeroModel
               && CommunicationModel.razeroModel !== null)
        report("sameModem", CommunicationModel.razeroModemModel === CommunicationModel.razeroModemModel
               && CommunicationModel.razeroModemModel !== null)
        report("connection", CommunicationModel.connectionModel !== null)
        report("logging", CommunicationModel.loggingModel !== null)
        report("createEnums", tryCreate("Enums"))
        report("createSource", tryCreate("ConnectionSource"))
        MainModel.reconnectEx(2)
    }
}
