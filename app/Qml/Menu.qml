import QtQuick
import settings.Model
import main.Model

// The menu page: the language and About panels, or for a Jevano receiver
// its own menu page with the option table beside them. The content is
// loaded once and kept while later devices lead to the same file.
Item {
    id: menu

    required property int page
    // In the terminal mode no device family is known: the panels are shown.
    readonly property bool terminalMode: !!root.modelTerminalMode && root.modelTerminalMode.active

    function loadView() {
        const prefix = "qrc:/main/Qml/"
        if (terminalMode || SettingsModel.isRazero() || SettingsModel.isZavo() || SettingsModel.isRazeroModem()) {
            if (loader.source.toString() !== prefix + "Menu/Block.qml")
                loader.setSource(prefix + "Menu/Block.qml")
        } else if (SettingsModel.isJevano()) {
            if (loader.source.toString() !== prefix + "Jevano/Menu.qml")
                loader.setSource(prefix + "Jevano/Menu.qml", { "page": menu.page })
        }
    }

    anchors.fill: parent
    anchors.margins: root.modelStyle.size.margin.def

    Component.onCompleted: loadView()
    onTerminalModeChanged: loadView()

    Connections {
        target: MainModel

        function onConnected() {
            menu.loadView()
        }

        function onDisconnected() {
            menu.loadView()
        }
    }

    Loader {
        id: loader

        anchors.fill: parent
    }
}
