import QtQuick
import QtQuick.Window
import settings.Model
import communication.Model
import "." as V

// The desktop window: the connection and menu pages, the window geometry
// kept in the settings (stored in landscape orientation) and the last
// connection named in the title.
V.BaseWindow {
    id: root

    readonly property int defWidth: SettingsModel.appWnd.width
    readonly property int defHeight: SettingsModel.appWnd.height
    readonly property int minWidth: 640
    readonly property int minHeight: 480

    function appToCenter() {
        x = Math.trunc((Screen.width - width) / 2)
        y = Math.trunc((Screen.height - height) / 2)
    }

    minimumWidth: landscape ? minWidth : minHeight
    minimumHeight: landscape ? minHeight : minWidth
    width: landscape ? defWidth : defHeight
    height: landscape ? defHeight : defWidth

    onWidthChanged: {
        if (landscape)
            SettingsModel.appWnd.width = width
        else
            SettingsModel.appWnd.height = width
    }
    onHeightChanged: {
        if (landscape)
            SettingsModel.appWnd.height = height
        else
            SettingsModel.appWnd.width = height
    }
    onXChanged: SettingsModel.appWnd.x = x
    onYChanged: SettingsModel.appWnd.y = y

    Component.onCompleted: {
        const stored = SettingsModel.appWnd
        if (stored.x === -1 && stored.y === -1) {
            appToCenter()
        } else {
            x = stored.x
            y = stored.y
        }
    }

    Connections {
        target: SettingsModel.appWnd

        function onResetOccured() {
            root.appToCenter()
        }
    }

    Connections {
        target: CommunicationModel.connectionModel ?? null

        // No last connection yet: the bare title.
        function onCurrentConnectionChanged() {
            const current = CommunicationModel.connectionModel.currentConnection
            root.titleTail = current === "" ? "" : " (%1)".arg(current.replace("\n", ""))
        }
    }

    V.WindowPages {}
}
