import QtQuick
import ConnectionSource
import "Toolbar" as NToolbar

// The strip of connection kinds offered on this platform; choosing one
// asks for its editor.
Rectangle {
    id: bar

    required property int page
    required property var modelConnection
    required property var modelMainToolbar
    readonly property var modelStyle: root.modelStyle
    readonly property bool android: root.android
    readonly property bool windows: Qt.platform.os === "windows"
    readonly property bool mac: Qt.platform.os === "osx"
    readonly property bool bluetoothOffered: !windows && !mac
    readonly property int bluetoothMargin: android ? 12 : 16

    // Load page into the editor area with the property map props.
    signal showPage(url page, var props)

    width: parent ? parent.width : 0
    height: android ? modelStyle.size.height.pageToolbar : modelStyle.size.height.pageToolbar + 10
    color: modelStyle.color.general.tertiary
    radius: 4

    Component {
        id: serialPortButton

        NToolbar.Button {
            height: bar.height * 0.8
            modelConnection: bar.modelConnection
            source: ConnectionSource.SerialPort
            name: "serialPort"
            onShowPage: bar.showPage("qrc:/main/Qml/Connection/SerialPort.qml",
                                     { page: bar.page, model: bar.modelConnection.port.serialPort,
                                       modelMainToolbar: bar.modelMainToolbar })
        }
    }

    Component {
        id: bluetoothButton

        NToolbar.Button {
            height: bar.height * 0.8
            modelConnection: bar.modelConnection
            source: ConnectionSource.Bluetooth
            name: "bluetooth"
            onShowPage: bar.showPage("qrc:/main/Qml/Connection/Bluetooth.qml",
                                     { model: bar.modelConnection.port.bluetooth })
        }
    }

    Flickable {
        id: flick

        anchors.fill: parent
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: Math.max(network.x + network.width, width)
        contentHeight: height

        Loader {
            id: serialPortSlot

            anchors.left: parent.left
            anchors.leftMargin: bar.android ? 0 : 12
            anchors.verticalCenter: parent.verticalCenter
            active: !bar.android
            sourceComponent: serialPortButton
        }

        Loader {
            id: bluetoothSlot

            anchors.left: serialPortSlot.right
            anchors.leftMargin: bar.bluetoothMargin
            anchors.verticalCenter: parent.verticalCenter
            active: bar.bluetoothOffered
            sourceComponent: bluetoothButton
        }

        NToolbar.Button {
            id: network

            anchors.left: bluetoothSlot.right
            anchors.leftMargin: bar.bluetoothOffered ? bar.bluetoothMargin : 0
            height: bar.height * 0.8
            modelConnection: bar.modelConnection
            source: ConnectionSource.Network
            name: "network"
            onShowPage: bar.showPage("qrc:/main/Qml/Components/Block.qml",
                                     { source: "qrc:/main/Qml/Connection/Network.qml",
                                       props: { modelPort: bar.modelConnection.port } })
        }
    }
}
