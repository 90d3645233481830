import QtQuick
import Enums
import "." as V
import "TerminalMode" as TM

// The pages of the terminal mode: the terminal and the satellites.
Item {
    anchors.fill: parent

    TM.Terminal {
        page: Enums.LastActivePage.Terminal
    }

    V.Satellites {}
}
