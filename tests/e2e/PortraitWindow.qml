import QtQuick
import QtQuick.Window
import main.Model
import settings.Model
import "qrc:/main/Qml/Android" as VAndroid

// The program's phone window as on a phone held upright: the views read
// the platform from the window, so this one says Android in portrait and
// fills the (upright) screen. The window's own choice of the view set reads
// its own flag, so it is made here with the portrait flag, as the window
// makes it.
VAndroid.MainWindow {
    id: root

    readonly property bool android: true
    readonly property bool mobilePortrait: !landscape

    function loadViews() {
        const prefix = "qrc:/main/Qml/Android/"
        if (MainModel.isTerminalMode())
            pageLoader().source = prefix + "TerminalMode.qml"
        else if (SettingsModel.isRazero())
            pageLoader().source = prefix + "Razero.qml"
        else if (SettingsModel.isRazeroModem())
            pageLoader().source = prefix + "RazeroModem.qml"
    }

    // The window's page loader: its one Loader child.
    function pageLoader() {
        for (let i = 0; i < contentItem.children.length; ++i) {
            const child = contentItem.children[i]
            if (child instanceof Loader)
                return child
        }
        return null
    }

    width: Screen.width
    height: Screen.height
}
