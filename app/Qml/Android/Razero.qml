import QtQuick
import Enums
import "." as VAndroid
import ".." as V
import "Razero" as VRazero
import "../Components/ConnectPage.js" as ConnectPage

// The pages of a connected receiver, portrait: the terminal as on the
// desktop, every other page in its portrait variant, each shown at the page
// value the set gives it.
Item {
    anchors.fill: parent

    VRazero.ReceiverParams {
        page: Enums.LastActivePage.ReceiverParams
    }

    V.Terminal {
        page: Enums.LastActivePage.Terminal
    }

    VAndroid.Satellites {
        page: Enums.LastActivePage.Satellites
    }

    VRazero.Files {
        page: Enums.LastActivePage.Files
    }

    VRazero.Tools {
        page: Enums.LastActivePage.Tools

        // The firmware loader has reset the receiver: back to the
        // connection page. The loader's reset step closes the connection
        // and asks for the reconnection itself.
        onResetReceiverOccured: {
            ConnectPage.show(root.settingsModel.mainToolbar)
        }
    }
}
