import QtQuick
import Enums
import "." as TB

// The page buttons of the terminal mode: the terminal and the satellites,
// nothing more.
Item {
    id: control

    required property var model
    required property int marginHor

    TB.Button {
        id: terminal

        anchors.left: parent.left
        model: control.model
        page: Enums.LastActivePage.Terminal
        srcImage: control.model.images.terminal
    }

    TB.Button {
        id: satellites

        anchors.left: terminal.right
        anchors.leftMargin: control.marginHor
        model: control.model
        page: Enums.LastActivePage.Satellites
        srcImage: control.model.images.satellites
    }
}
