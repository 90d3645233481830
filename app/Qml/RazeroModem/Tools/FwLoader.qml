import QtQuick
import "../../Components" as C
import "FwLoader" as FwLoader
import "../../Components/ConnectPage.js" as ConnectPage

// Uploads a firmware image to the modem, over a serial port only. After a
// successful upload the connection is closed and opened again 20 s later.
Item {
    id: panel

    required property var model

    // The upload needs a serial port: elsewhere the warning shows and the
    // button is disabled. Checked whenever the panel becomes visible.
    function serialPortConnected() {
        if (!visible)
            return
        warning.visible = !root.communicationModel.connectionModel.serialPort()
    }

    height: childrenRect.height

    Component.onCompleted: serialPortConnected()
    onVisibleChanged: serialPortConnected()

    C.Text {
        id: info

        y: 6
        width: parent.width
        height: undefined
        maximumLineCount: undefined
        horizontalAlignment: Text.AlignLeft
        fontShift: 2
        text: qsTr("In case of any errors when uploading the firmware, use the \"Terminal\" mode. You can enable this mode on the \"About\" panel in the \"Additionally\" section.")
    }

    C.Text {
        id: warning

        anchors.top: info.bottom
        anchors.topMargin: 10
        width: info.width
        height: undefined
        maximumLineCount: undefined
        horizontalAlignment: info.horizontalAlignment
        fontShift: info.fontShift
        color: "red"
        font.bold: true
        text: qsTr("Warning: firmware upload is only possible when connected via serial port")
    }

    FwLoader.OpenFileButton {
        id: button

        anchors.top: warning.visible ? warning.bottom : info.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width / 2
        enabled: !warning.visible
        model: panel.model.fwLoader
    }

    function reconnect() {
        ConnectPage.leave(mainModel, root.settingsModel.mainToolbar, 20)
    }

    Connections {
        target: panel.model.fwLoader

        // The button reports the success from its own handler of the same
        // signal, which must not be unloaded before it has run.
        function onSuccessOccured() {
            Qt.callLater(panel.reconnect)
        }
    }
}
