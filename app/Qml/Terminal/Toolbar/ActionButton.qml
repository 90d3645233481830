import QtQuick
import "../../Components/Toolbar" as CToolbar

// Pause and play of the received data: the icon shows what a click does.
CToolbar.PageButton {
    id: button

    required property var modelTerminal
    readonly property bool active: modelTerminal.active

    srcUp: active ? "qrc:/assets/pauseU.svg" : "qrc:/assets/playU.svg"
    srcFocus: active ? "qrc:/assets/pauseF.svg" : "qrc:/assets/playF.svg"
    srcDisable: active ? "qrc:/assets/pauseX.svg" : "qrc:/assets/playX.svg"

    onClicked: modelTerminal.active = !modelTerminal.active
}
