import QtQuick
import "Recent" as RecentC

// The connections remembered: pick one, delete it, or open it again.
Item {
    id: panel

    required property var model
    required property var logging

    visible: model.count > 0

    RecentC.Toolbar {
        id: toolbar

        anchors.top: parent.top
        model: panel.model
        currentIndex: list.currentIndex
    }

    RecentC.List {
        id: list

        anchors.top: toolbar.bottom
        anchors.topMargin: 1
        anchors.bottom: button.top
        anchors.bottomMargin: 4
        width: parent.width
        model: panel.model

        onDoubleClick: button.handleClick()
    }

    RecentC.ConnectButton {
        id: button

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        model: panel.model
        logging: panel.logging
        currentIndex: list.currentIndex

        // An attempt that failed before the call returned has already
        // unlocked the tool bar; any other one locks it until its outcome.
        onOpenRecentPortStarted: {
            if (errorOccured)
                errorOccured = false
            else
                toolbar.enabled = false
        }
    }

    Connections {
        target: mainModel

        function onConnected() {
            toolbar.enabled = true
        }

        function onDisconnected() {
            toolbar.enabled = true
        }

        function onError(value) {
            button.errorOccured = true
            toolbar.enabled = true
        }
    }
}
