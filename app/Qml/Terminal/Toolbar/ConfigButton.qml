import QtQuick
import "../../Components/Toolbar" as CToolbar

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

    onClicked: {
        const name = qsTr("Config")
        if (stack.depth > 1) {
            const close = stack.currentItem.name === name
            stack.pop()
            if (close)
                return
        }
        stack.push("qrc:/main/Qml/Components/Group/PageBlock.qml", {
            name: name,
            stack: stack,
            source: button.source,
            props: { model: button.model }
        })
    }
}
