import QtQuick
import Enums
import "." as V

// The connection and menu pages of the desktop and tablet windows, each
// shown while the tool bar has its page.
Item {
    anchors.fill: parent

    V.Connection {
        page: Enums.LastActivePage.Connect
        visible: root.modelMainToolbar.lastActivePage === page
    }

    V.Menu {
        page: Enums.LastActivePage.Menu
        visible: root.modelMainToolbar.lastActivePage === page
    }
}
