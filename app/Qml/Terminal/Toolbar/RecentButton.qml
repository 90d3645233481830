import QtQuick
import "../../Components/Toolbar" as CToolbar
import "Panel.js" as Panel

// Opens the recent commands of the device family as a choice page; a second
// click closes it, a click while another panel is open replaces that panel.
CToolbar.PageButton {
    id: button

    required property var modelRecent
    required property var stack
    property var model: defaultModel()

    function defaultModel() {
        const settings = root.settingsModel
        if (settings.isZavo())
            return modelRecent.zavo
        if (settings.isJevano())
            return modelRecent.jevano
        if (settings.isRazero())
            return modelRecent.razero
        if (settings.isRazeroModem())
            return modelRecent.razeroModem
        console.log("[ERROR] RecentButton: unknown receiver")
        return null
    }

    srcUp: "qrc:/assets/recentU.svg"
    srcFocus: "qrc:/assets/recentF.svg"
    srcDisable: "qrc:/assets/recentX.svg"

    onClicked: {
        Panel.toggle(stack, page => page.model === button.model, () => {
            if (button.model)
                stack.push("qrc:/main/Qml/Components/Enum/Page.qml", { stack: stack, model: button.model })
        })
    }
}
