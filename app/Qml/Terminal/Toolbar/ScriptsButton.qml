import QtQuick
import "../../Components/Toolbar" as CToolbar
import "Panel.js" as Panel

// Opens the script panel over the device family's scripts; a second click
// closes it, a click while another panel is open replaces that panel.
CToolbar.PageButton {
    id: button

    required property var modelTerminal
    required property var stack
    property var model: defaultModel()

    // The scripts of a family's device model, where the program has one.
    function scriptsOf(name) {
        const device = root.communicationModel[name]
        return device ? device.scripts : null
    }

    function defaultModel() {
        const settings = root.settingsModel
        if (settings.isJevano())
            return scriptsOf("jevanoModel")
        if (settings.isZavo())
            return scriptsOf("zavoModel")
        if (settings.isRazero())
            return root.communicationModel.razeroModel.scripts
        if (settings.isRazeroModem())
            return root.communicationModel.razeroModemModel.scripts
        console.log("[ERROR] ScriptsButton: unknown receiver")
        return null
    }

    srcUp: "qrc:/assets/scriptU.svg"
    srcFocus: "qrc:/assets/scriptF.svg"
    srcDisable: "qrc:/assets/scriptX.svg"

    onClicked: Panel.toggleBlock(stack, () => qsTr("Scripts"), {
        source: "qrc:/main/Qml/Terminal/Scripts/Block.qml",
        props: { modelTerminal: button.modelTerminal, model: button.model, stack: stack },
        dynamicHeight: false
    })
}
