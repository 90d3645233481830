import QtQuick
import "CommandLine" as TCommandLine

// The command entry of the terminal: the line of the connected device's
// family, loaded afresh on every connection.
TCommandLine.Frame {
    id: commandLine

    required property var modelTerminal
    required property var stack
    // Hit test of the line-end selector (a point in this item), while a line
    // that has one is loaded; null otherwise.
    property var signContain: null

    function loadView() {
        const settings = root.settingsModel
        const folder = "qrc:/main/Qml/Terminal/CommandLine/"
        signContain = null
        if (settings.isZavo()) {
            loader.setSource(folder + "Common.qml", { modelTerminal: modelTerminal, model: modelTerminal.recent.zavo })
        } else if (settings.isJevano()) {
            loader.setSource(folder + "Jevano.qml", { modelTerminal: modelTerminal, stack: stack, signContain: null })
            if (loader.item)
                signContain = loader.item.signContain_
        } else if (settings.isRazero()) {
            loader.setSource(folder + "Common.qml", { modelTerminal: modelTerminal, model: modelTerminal.recent.razero })
        } else if (settings.isRazeroModem()) {
            loader.setSource(folder + "RazeroModem.qml", {
                modelTerminal: modelTerminal,
                modelRazeroModemTerminal: root.communicationModel.razeroModemModel.terminal
            })
        } else {
            console.log("[ERROR] CommandLine/loadView: unknown receiver")
            loader.source = ""
        }
    }

    height: 50

    onFocusChanged: {
        if (focus && loader.item)
            loader.item.forceActiveFocus()
    }
    Component.onCompleted: loadView()

    Connections {
        target: mainModel

        function onConnected() {
            commandLine.loadView()
        }
    }

    Loader {
        id: loader

        anchors.fill: parent
    }
}
