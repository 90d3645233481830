import QtQuick
import Enums
import ".." as V

// The tablet window: the desktop connection and menu pages.
V.BaseWindow {
    id: root

    V.Connection {
        page: Enums.LastActivePage.Connect
        visible: root.modelMainToolbar.lastActivePage === page
    }

    V.Menu {
        page: Enums.LastActivePage.Menu
        visible: root.modelMainToolbar.lastActivePage === page
    }
}
