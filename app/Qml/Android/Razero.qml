import QtQuick
import Enums
import "." as VAndroid
import ".." as V
import "Razero" as VRazero

// The pages of a connected receiver, portrait: the terminal as on the
// desktop, every other page in its portrait variant, each shown at the page
// value the set gives it.
Item {
    anchors.fill: parent

    V.Terminal {
        page: Enums.LastActivePage.Terminal
    }

    VRazero.Files {
        page: Enums.LastActivePage.Files
    }
}
