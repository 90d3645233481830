import QtQuick
import settings.Model
import Enums
import "." as TB

// The page buttons of a modem: parameters and terminal at the left, tools
// at the right.
Item {
    id: strip

    required property var model
    required property int marginHor

    TB.Button {
        id: receiverParams

        anchors.left: parent.left
        model: strip.model
        page: Enums.LastActivePage.ReceiverParams
        srcImage: SettingsModel.mainToolbar.images.receiverParams
    }

    TB.Button {
        anchors.left: receiverParams.right
        anchors.leftMargin: strip.marginHor
        model: strip.model
        page: Enums.LastActivePage.Terminal
        srcImage: SettingsModel.mainToolbar.images.terminal
    }

    TB.Button {
        anchors.right: parent.right
        anchors.rightMargin: strip.marginHor
        model: strip.model
        page: Enums.LastActivePage.Tools
        srcImage: SettingsModel.mainToolbar.images.tools
    }
}
