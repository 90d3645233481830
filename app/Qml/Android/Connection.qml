import QtQuick
import "../Components" as C
import "../Logging/Connection" as LoggingConnection
import "Connection" as AConnection

// The portrait connection page: the new, last and recent connections as
// tabs. The last and the recent tabs appear once they have something to
// show; every connection made shows the last one.
Item {
    id: connectionPage

    required property int page

    anchors.fill: parent

    C.TabBar {
        id: bar

        model: swipe.contentChildren
        currentIndex: swipe.currentIndex
    }

    C.SwipeView {
        id: swipe

        readonly property var modelConnection: root.communicationModel.connectionModel
        readonly property var modelMainToolbar: root.settingsModel.mainToolbar
        readonly property real marginOut: root.modelStyle.size.margin.def
        readonly property int maxPages: 3

        function showCurrentConnection() {
            setCurrentIndex(contentChildren.length < maxPages ? 0 : 1)
        }

        anchors.top: bar.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        width: parent.width
        currentIndex: bar.currentIndex

        Component.onCompleted: {
            if (modelConnection.currentConnectionType.length === 0) {
                takeItem(1)
                if (modelConnection.recent.count === 0)
                    takeItem(1)
            }
            showCurrentConnection()
        }

        AConnection.New {
            page: connectionPage.page
            modelConnection: swipe.modelConnection
            modelMainToolbar: swipe.modelMainToolbar
            logging: logging_
            marginOut: swipe.marginOut
        }

        AConnection.Last {
            id: last

            page: connectionPage.page
            modelConnection: swipe.modelConnection
            modelMainToolbar: swipe.modelMainToolbar
            logging: logging_
            marginOut: swipe.marginOut
        }

        AConnection.Recent {
            id: recent

            model: swipe.modelConnection.recent
            logging: logging_
            marginOut: swipe.marginOut
        }
    }

    Connections {
        target: mainModel

        function onConnected() {
            if (swipe.contentChildren.length < swipe.maxPages) {
                swipe.insertItem(1, last)
                if (swipe.contentChildren.length < swipe.maxPages)
                    swipe.addItem(recent)
            }
            swipe.showCurrentConnection()
        }
    }

    LoggingConnection.Message {
        id: logging_
        objectName: "logging"

        model: root.communicationModel.loggingModel
    }
}
