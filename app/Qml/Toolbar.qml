import QtQuick
import QtQuick.Window
import settings.Model
import main.Model
import main.Model.Style
import Enums
import "Toolbar" as TB

// The header of the window: the Connect button at the left, the Menu
// button at the right, and between them the page buttons of the connected
// device. A press-and-hold on Menu restores the default window geometry.
Rectangle {
    id: toolbar

    readonly property var modelToolbar: SettingsModel.mainToolbar
    readonly property bool android: root.android
    property bool razero: SettingsModel.isRazero()
    property bool jevano: SettingsModel.isJevano()
    readonly property int marginHorAndroid: Screen.devicePixelRatio <= 2 ? 6 : 10
    readonly property int marginHor: android ? marginHorAndroid : 20

    width: parent ? parent.width : 0
    height: android ? (razero || jevano ? 54 : 60) : 70
    color: MainStyle.color.general.primary
    radius: 2

    Component.onCompleted: SettingsModel.mainToolbar.update()

    Connections {
        target: MainModel

        function onConnected() {
            toolbar.razero = SettingsModel.isRazero()
            toolbar.jevano = SettingsModel.isJevano()
            let file = SettingsModel.isRazeroModem() ? "Toolbar/Modem.qml" : "Toolbar/Receiver.qml"
            if (MainModel.isTerminalMode())
                file = "Toolbar/TerminalMode.qml"
            device.setSource(file, { "model": toolbar.modelToolbar, "marginHor": toolbar.marginHor })
        }

        function onDisconnected() {
            device.source = ""
            SettingsModel.mainToolbar.images.connectionChanged()
        }
    }

    TB.Button {
        id: connect

        anchors.left: parent.left
        anchors.leftMargin: toolbar.android ? toolbar.marginHorAndroid : 10
        model: toolbar.modelToolbar
        page: Enums.LastActivePage.Connect
        srcImage: SettingsModel.mainToolbar.images.connection
    }

    Loader {
        id: device

        height: parent.height
        anchors.left: connect.right
        anchors.leftMargin: toolbar.marginHor
        anchors.right: menu.left
    }

    TB.Button {
        id: menu

        anchors.right: parent.right
        anchors.rightMargin: connect.anchors.leftMargin
        model: toolbar.modelToolbar
        page: Enums.LastActivePage.Menu
        srcImage: SettingsModel.mainToolbar.images.menu

        MouseArea {
            anchors.fill: parent
            propagateComposedEvents: true
            onPressAndHold: SettingsModel.appWnd.reset()
        }
    }
}
