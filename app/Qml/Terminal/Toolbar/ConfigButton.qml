import QtQuick
import "../../Components/Toolbar" as CToolbar
import "Panel.js" as Panel

// Opens the terminal options; a second click closes them, a click while
// another panel is open replaces that panel.
CToolbar.PageButton {
    id: button

    required property var model
    required property var stack
    property string source: "qrc:/main/Qml/Terminal/Config/Block.qml"

    srcUp: "qrc:/assets/settingsU.svg"
    srcFocus: "qrc:/assets/settingsF.svg"
    srcDisable: "qrc:/assets/settingsX.svg"

    onClicked: Panel.toggleBlock(stack, () => qsTr("Config"), { source: button.source, props: { model: button.model } })
}
