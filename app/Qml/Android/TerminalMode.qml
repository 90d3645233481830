import QtQuick
import Enums
import "." as A
import "../TerminalMode" as TM

// The portrait pages of the terminal mode: the terminal and the satellites.
Item {
    anchors.fill: parent

    TM.Terminal {
        page: Enums.LastActivePage.Terminal
    }

    A.Satellites {
        page: Enums.LastActivePage.Satellites
    }
}
