import QtQuick
import Enums
import "." as V
import "Zavo" as VZavo

// The device view of a Zavo receiver: its messages, terminal and satellites
// pages in one area, each shown while the main tool bar selects it.
Item {
    anchors.fill: parent

    VZavo.Messages {}

    V.Terminal {
        page: Enums.LastActivePage.Terminal
    }

    V.Satellites {}
}
