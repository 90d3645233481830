import QtQuick
import "Components/Group" as CGroup
import "Connection" as ConnectionC
import "Logging/Connection" as LoggingConnection

// The connection page: the new connection, the device information over
// the last connection, and the recent connections, in three columns. Every
// control here that opens or closes a connection warns through one popup
// while raw data is logged.
Item {
    id: connectionPage

    required property int page
    readonly property var modelConnection: root.communicationModel.connectionModel
    readonly property var modelLogging: root.communicationModel.loggingModel
    readonly property var modelMainToolbar: root.settingsModel.mainToolbar
    readonly property var margin: root.modelStyle.size.margin
    readonly property real marginIn: margin.betweenGroups
    readonly property real marginOut: margin.def
    readonly property real widthPanel: (width - 2 * marginIn) / 3

    anchors.fill: parent
    anchors.margins: marginOut

    CGroup.Block {
        id: newConnection

        x: 0
        width: connectionPage.widthPanel
        anchors.top: parent.top
        anchors.topMargin: connectionPage.marginOut
        anchors.bottom: parent.bottom
        anchors.bottomMargin: connectionPage.marginOut
        name: qsTr("New connection")
        source: "qrc:/main/Qml/Connection/New.qml"
        props: ({ page: connectionPage.page, modelConnection: connectionPage.modelConnection,
                  modelMainToolbar: connectionPage.modelMainToolbar, logging: logging_ })
        dynamicHeight: false
    }

    ConnectionC.ReceiverInfo {
        id: info

        x: connectionPage.widthPanel + connectionPage.marginIn
        width: connectionPage.widthPanel
        anchors.top: parent.top
        anchors.topMargin: connectionPage.marginOut
        height: connectionPage.height * 0.7
        page: connectionPage.page
        modelMainToolbar: connectionPage.modelMainToolbar
    }

    ConnectionC.Last {
        id: last

        x: info.x
        width: connectionPage.widthPanel
        // The information block is hidden in the terminal mode.
        anchors.top: info.terminalMode ? parent.top : info.bottom
        anchors.topMargin: info.terminalMode ? connectionPage.marginOut : connectionPage.marginIn
        anchors.bottom: parent.bottom
        anchors.bottomMargin: connectionPage.marginOut
        page: connectionPage.page
        model: connectionPage.modelConnection
        logging: logging_
        modelMainToolbar: connectionPage.modelMainToolbar
    }

    CGroup.Block {
        id: recent

        anchors.left: last.right
        anchors.leftMargin: connectionPage.marginIn
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: connectionPage.marginOut
        anchors.bottom: parent.bottom
        anchors.bottomMargin: connectionPage.marginOut
        name: qsTr("Recent connections")
        source: "qrc:/main/Qml/Connection/Recent.qml"
        props: ({ model: connectionPage.modelConnection.recent, logging: logging_ })
        dynamicHeight: false
    }

    LoggingConnection.Message {
        id: logging_
        objectName: "logging"

        model: connectionPage.modelLogging
    }
}
