import QtQuick
import Enums
import "." as V
import "Razero" as VRazero

// The pages of a connected receiver, landscape: all five are made at once
// when the receiver is found and live until it is gone; the main tool bar
// only chooses which one shows. Each page takes its models itself.
Item {
    anchors.fill: parent

    VRazero.ReceiverParams {}

    V.Terminal {
        page: Enums.LastActivePage.Terminal
    }

    V.Satellites {}

    VRazero.Files {}

    VRazero.Tools {}
}
