import QtQuick
import ".." as V

// The tablet window: the desktop connection and menu pages.
V.BaseWindow {
    id: root

    V.WindowPages {}
}
