import QtQuick

// What the Zavo receiver parameters page asks of its models as it is shown
// and left: fresh measurements, messages and parameters when it is shown
// (at the start, on a page switch, on a connection), then the current
// messages again every 3 s, since the receiver switches some messages on by
// itself; when the user leaves the page the measurements go idle and the
// re-reads stop, as they stop on a disconnection.
Item {
    id: paging

    required property int page
    required property var modelZavo
    // Whether the page is shown.
    required property bool shown
    readonly property var modelMainToolbar: root.settingsModel.mainToolbar
    readonly property var timer: timerLogging

    function update() {
        modelZavo.meas.update()
        modelZavo.messages.update()
        modelZavo.parameters.update()
        timerLogging.start()
    }

    Component.onCompleted: {
        if (mainModel.isConnected() && shown)
            update()
    }

    Timer {
        id: timerLogging

        objectName: "timerLogging"

        interval: 3000
        repeat: true
        running: false
        onTriggered: paging.modelZavo.messages.update()
    }

    Connections {
        target: mainModel

        function onConnected() {
            if (paging.shown)
                paging.update()
        }

        function onDisconnected() {
            timerLogging.stop()
        }
    }

    Connections {
        target: paging.modelMainToolbar

        function onLastActivePageChanged() {
            if (!mainModel.isConnected())
                return
            if (paging.modelMainToolbar.lastActivePage === paging.page) {
                paging.update()
            } else if (paging.modelMainToolbar.isPreviousPage(paging.page)) {
                paging.modelZavo.meas.idle()
                timerLogging.stop()
            }
        }
    }
}
