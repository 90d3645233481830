import QtQuick
import settings.Model
import communication.Model
import main.Model
import main.Model.Style
import Kit

// The root of a test or gallery page: it stands in for the main window, so
// that the views find `root` and the window's properties (and `mainModel`
// unqualified) through their context. Give it `id: root` in the file that
// declares it.
Item {
    width: 1001
    height: 700

    property var settingsModel: SettingsModel
    property var communicationModel: CommunicationModel
    property var mainModel: MainModel
    property var modelStyle: MainStyle
    readonly property var modelMainToolbar: settingsModel.mainToolbar
    // As in the window: the communication model's terminal-mode model.
    property var modelTerminalMode: communicationModel.terminalModeModel || null
    property bool android: false
    property bool win32: false
    property bool landscape: true
    property bool mobilePortrait: false
    // Read by the portrait views only: the portrait window defines them.
    property int desktopAvailableWidth: 400
    property int devicePixelRatio: 1
    readonly property Item contentItem: content
    // For the gallery: the page has all its content. A page whose views come
    // later (once a scripted device is found and read) binds it.
    property bool complete: true

    // The window's content area: the parent of dialogs and popups.
    Item {
        id: content
        anchors.fill: parent
    }

    // Back to a fresh window: disconnected, connection page, English,
    // every record cleared.
    function reset() {
        MainModel.reset()
        SettingsModel.reset()
        CommunicationModel.reset()
        Translations.unload()
        modelTerminalMode = Qt.binding(() => communicationModel.terminalModeModel || null)
        android = false
        win32 = false
        landscape = true
        mobilePortrait = false
        desktopAvailableWidth = 400
        devicePixelRatio = 1
        content.enabled = true
        StandIns.reset()
    }
}
