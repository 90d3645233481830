import QtQuick
import settings.Model
import Enums
import "." as TB

// The page buttons of a receiver: parameters, terminal, satellites, and
// for the maker's and Jevano receivers the files and tools pages.
Item {
    id: strip

    required property var model
    required property int marginHor

    Component.onCompleted: {
        if (SettingsModel.isJevano() || SettingsModel.isRazero())
            more.sourceComponent = comp
    }

    TB.Button {
        id: receiverParams

        anchors.left: parent.left
        model: strip.model
        page: Enums.LastActivePage.ReceiverParams
        srcImage: SettingsModel.mainToolbar.images.receiverParams
    }

    TB.Button {
        id: terminal

        anchors.left: receiverParams.right
        anchors.leftMargin: strip.marginHor
        model: strip.model
        page: Enums.LastActivePage.Terminal
        srcImage: SettingsModel.mainToolbar.images.terminal
    }

    TB.Button {
        id: satellites

        anchors.left: terminal.right
        anchors.leftMargin: strip.marginHor
        model: strip.model
        page: Enums.LastActivePage.Satellites
        srcImage: SettingsModel.mainToolbar.images.satellites
    }

    Loader {
        id: more

        height: parent.height
        anchors.verticalCenter: satellites.verticalCenter
        anchors.left: satellites.right
        anchors.leftMargin: strip.marginHor
        anchors.right: parent.right
        anchors.rightMargin: strip.marginHor
    }

    Component {
        id: comp

        Item {
            TB.Button {
                anchors.left: parent.left
                model: strip.model
                page: Enums.LastActivePage.Files
                srcImage: SettingsModel.mainToolbar.images.logfiles
            }

            TB.Button {
                anchors.right: parent.right
                model: strip.model
                page: Enums.LastActivePage.Tools
                srcImage: SettingsModel.mainToolbar.images.tools
            }
        }
    }
}
