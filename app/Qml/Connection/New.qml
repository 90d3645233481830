import QtQuick
import "New" as New

// The new connection: a strip of connection kinds, the editor of the chosen
// kind, and the connect button with the description of what it will open.
Item {
    id: panel

    required property int page
    required property var modelConnection
    required property var modelMainToolbar
    required property var logging

    New.Toolbar {
        id: toolbar

        anchors.top: parent.top
        page: panel.page
        modelConnection: panel.modelConnection
        modelMainToolbar: panel.modelMainToolbar

        onShowPage: (page, props) => {
            pageLoader.setSource(page, props)
            panel.modelConnection.updateNew()
        }
    }

    Loader {
        id: pageLoader

        anchors.top: toolbar.bottom
        anchors.topMargin: 4
        anchors.bottom: button.top
        anchors.bottomMargin: 4
        width: parent.width
    }

    // A double click on a Bluetooth device connects as the button does;
    // the other editors have no such signal.
    Connections {
        target: pageLoader.item
        ignoreUnknownSignals: true

        function onConnectToDevice() {
            button.handleClick()
        }
    }

    New.ConnectButton {
        id: button

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        textNewConnect: panel.modelConnection.newConnect
        logging: panel.logging
    }
}
