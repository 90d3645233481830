import QtQuick
import "../Components/Group" as CGroup

// What the connected device tells about itself: the receiver's or the
// modem's information view, loaded on every connection and unloaded on
// disconnection. The device is asked only while its page is shown. A device
// in the terminal mode was not recognised: there is nothing to show and
// nothing to ask it, and the block is hidden while the mode lasts.
CGroup.Block {
    id: info

    required property int page
    required property var modelMainToolbar
    readonly property bool activePage: modelMainToolbar.lastActivePage === page
    property bool razeroModem: false
    // The open connection is in the terminal mode.
    property bool terminalMode: false

    function model() {
        if (root.settingsModel.isRazero())
            return root.communicationModel.razeroModel.info
        if (root.settingsModel.isRazeroModem())
            return root.communicationModel.razeroModemModel.params
        console.log("[ERROR] ReceiverInfo: info => unknown receiver")
        return null
    }

    function src() {
        if (root.settingsModel.isRazero())
            return "qrc:/main/Qml/Razero/ReceiverInfo.qml"
        if (root.settingsModel.isRazeroModem())
            return "qrc:/main/Qml/RazeroModem/Info.qml"
        console.log("[ERROR] ReceiverInfo: src => unknown receiver")
        return ""
    }

    function update() {
        if (terminalMode)
            return
        const m = model()
        if (m)
            m.update()
        razeroModem = root.settingsModel.isRazeroModem()
    }

    function idle() {
        if (terminalMode)
            return
        const m = model()
        if (m)
            m.idle()
    }

    name: razeroModem ? qsTr("Modem Info") : qsTr("Receiver Info")
    source: ""
    props: ({})
    hideBlock: true
    visible: !terminalMode

    Component.onCompleted: razeroModem = root.settingsModel.isRazeroModem()

    Connections {
        target: mainModel

        function onConnected() {
            info.terminalMode = mainModel.isTerminalMode()
            if (info.terminalMode)
                return
            info.source = info.src()
            info.props = { model: info.model() }
            info.hideBlock = false
            if (info.activePage)
                info.update()
        }

        function onDisconnected() {
            info.idle()
            info.source = ""
            info.props = {}
            info.hideBlock = true
            info.terminalMode = false
        }
    }

    Connections {
        target: info.modelMainToolbar

        function onLastActivePageChanged() {
            if (!mainModel.isConnected())
                return
            if (info.modelMainToolbar.lastActivePage === info.page)
                info.update()
            else if (info.modelMainToolbar.isPreviousPage(info.page))
                info.idle()
        }
    }
}
