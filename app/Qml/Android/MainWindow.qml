import QtQuick
import QtQuick.Window
import Enums
import ".." as V
import "." as VAndroid

// The phone window: the portrait connection and menu pages. The size is
// the screen's; it keeps no geometry and no title tail.
V.BaseWindow {
    id: root

    readonly property int desktopAvailableWidth: Screen.desktopAvailableWidth
    readonly property int devicePixelRatio: Math.trunc(Screen.devicePixelRatio)

    VAndroid.Connection {
        page: Enums.LastActivePage.Connect
        visible: root.modelMainToolbar.lastActivePage === page
    }

    VAndroid.Menu {
        page: Enums.LastActivePage.Menu
        visible: root.modelMainToolbar.lastActivePage === page
    }
}
