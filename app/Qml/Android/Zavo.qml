import QtQuick
import Enums
import ".." as V
import "." as VAndroid
import "Zavo" as VAndroidZavo

// The portrait device view of a Zavo receiver: its messages, terminal and
// satellites pages in one area, each shown while the main tool bar selects
// it.
Item {
    anchors.fill: parent

    VAndroidZavo.Messages {
        page: Enums.LastActivePage.ReceiverParams
    }

    V.Terminal {
        page: Enums.LastActivePage.Terminal
    }

    VAndroid.Satellites {
        page: Enums.LastActivePage.Satellites
    }
}
