import QtQuick
import QtQuick.Window
import QtQuick.Controls.Material
import settings.Model
import communication.Model
import main.Model
import main.Model.Style
import Enums
import "." as V

// The frame every window of the program shares: the tool bar above, the
// status line below and, between them, the view set of the device found on
// the open connection. Views reach the shared models and the platform
// flags through the window, which names itself `root`.
ApplicationWindow {
    id: base

    property string titleTail: ""
    readonly property bool android: Qt.platform.os === "android"
    readonly property bool landscape: Screen.width > Screen.height
    readonly property bool mobilePortrait: android && !landscape
    readonly property bool win32: Qt.platform.os === "windows"
    readonly property var settingsModel: SettingsModel
    readonly property var communicationModel: CommunicationModel
    readonly property var mainModel: MainModel
    readonly property var modelTerminalMode: CommunicationModel.terminalModeModel
    readonly property var modelMainToolbar: SettingsModel.mainToolbar
    readonly property var modelStyle: MainStyle

    // The view set of the connected device, or of the terminal mode, by its
    // file under the views' folder: "Android/" before it for a portrait
    // screen.
    function loadViews() {
        const prefix = "qrc:/main/Qml/" + (portraitViews() ? "Android/" : "")
        if (MainModel.isTerminalMode()) {
            loader.source = prefix + "TerminalMode.qml"
        } else if (SettingsModel.isRazero()) {
            loader.source = prefix + "Razero.qml"
        } else if (SettingsModel.isRazeroModem()) {
            loader.source = prefix + "RazeroModem.qml"
        } else {
            console.log("loadViews: incorrect view")
        }
    }

    // Whether the view sets are the phone's upright ones. A window that
    // says it is a phone's (its flags of its own) answers from them.
    function portraitViews() {
        return mobilePortrait
    }

    title: qsTr("ViziziZIDU") + titleTail
    visible: true
    Material.background: MainStyle.color.general.background

    header: V.Toolbar {}

    footer: V.StatusBar {
        id: statusBar

        modelLogging: CommunicationModel.loggingModel
    }

    Connections {
        target: MainModel

        function onConnected() {
            SettingsModel.connected()
            base.loadViews()
        }

        function onDisconnected() {
            SettingsModel.disconnected()
            loader.source = ""
            SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Connect
            base.titleTail = ""
        }

        function onError(value) {
            statusBar.message = value
            statusBar.error = true
        }

        function onMessage(value) {
            statusBar.message = value
            statusBar.error = false
        }

        // The same status message in the new language, where the program or
        // a view translated it (built again from its source); a text from
        // elsewhere stays as it came.
        function onAppLanguageChanged() {
            statusBar.message = MainModel.retranslated(statusBar.message)
        }
    }

    Loader {
        id: loader

        anchors.fill: parent
    }
}
