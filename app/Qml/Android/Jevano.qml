import QtQuick
import Enums
import ".." as V
import "." as VAndroid
import "Jevano" as VJevano

// The pages of a connected Jevano receiver in portrait: receiver
// parameters, terminal, satellites, log files and tools, all created at
// once; each shows itself while its tool-bar page is the active one.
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

    VAndroid.Satellites {
        page: Enums.LastActivePage.Satellites
    }

    VJevano.Logfiles {
        page: Enums.LastActivePage.Files
    }

    VJevano.Tools {
        page: Enums.LastActivePage.Tools
    }
}
