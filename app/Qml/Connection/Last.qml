import QtQuick
import QtQuick.Controls.Material
import "../Components" as C
import "Last" as LastC

// The connection used last, or the current one while a device is
// connected, with one switch that reopens or closes it.
C.GroupBox {
    id: panel

    required property int page
    required property var model
    required property var logging
    required property var modelMainToolbar
    readonly property bool activePage: modelMainToolbar.lastActivePage === page
    readonly property string titleName: title.titleName
    readonly property bool android: root.android

    function updateAll(connected) {
        title.update(connected)
        block.update(connected)
    }

    function update() {
        if (!activePage)
            return
        model.updateCurrent()
        updateAll(true)
    }

    function idle() {
        updateAll(false)
    }

    Material.elevation: android ? 0 : 1
    Material.accent: root.modelStyle.color.general.primary

    Component.onCompleted: {
        model.updateCurrent()
        updateAll(false)
    }

    LastC.Title {
        id: title

        anchors.top: parent.top
        width: parent.width
        height: 35
        model: panel.model
        logging: panel.logging
    }

    Flickable {
        id: list

        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: block.height

        LastC.Block {
            id: block

            width: list.width
            height: list.height
            model: panel.model
        }
    }

    Connections {
        target: mainModel

        function onConnected() {
            panel.update()
        }

        function onDisconnected() {
            panel.idle()
        }

        function onAppLanguageChanged() {
            panel.updateAll(mainModel.isConnected())
        }
    }

    Connections {
        target: panel.modelMainToolbar

        function onLastActivePageChanged() {
            if (panel.modelMainToolbar.lastActivePage === panel.page && mainModel.isConnected())
                panel.update()
        }
    }
}
