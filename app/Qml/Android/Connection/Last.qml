import QtQuick
import "../../Connection" as ConnectionC

// The portrait tab of the device information and the last connection.
Item {
    id: item

    required property int page
    required property var modelConnection
    required property var modelMainToolbar
    required property var logging
    required property int marginOut
    readonly property string title: last.titleName

    ConnectionC.ReceiverInfo {
        id: info

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: item.marginOut
        height: item.height * 0.7
        page: item.page
        modelMainToolbar: item.modelMainToolbar
    }

    ConnectionC.Last {
        id: last

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: item.marginOut
        anchors.rightMargin: item.marginOut
        // The information block is hidden in the terminal mode.
        anchors.top: info.terminalMode ? parent.top : info.bottom
        anchors.topMargin: (info.terminalMode ? 1 : 2) * item.marginOut
        anchors.bottom: parent.bottom
        anchors.bottomMargin: item.marginOut
        page: item.page
        model: item.modelConnection
        logging: item.logging
        modelMainToolbar: item.modelMainToolbar
    }
}
