import QtQuick
import Enums
import "." as V
import "Jevano" as VJevano

// The pages of a connected Jevano receiver: receiver parameters, terminal,
// satellites, log files and tools. All are created at once and each shows
// itself while its tool-bar page is the active one.
Item {
    id: views

    anchors.fill: parent

    VJevano.ReceiverParams {
        page: Enums.LastActivePage.ReceiverParams
        modelJevano: root.communicationModel.jevanoModel
    }

    V.Terminal {
        page: Enums.LastActivePage.Terminal
    }

    V.Satellites {}

    VJevano.Logfiles {}

    VJevano.Tools {}
}
