import QtQuick
import QtQuick.Controls.Material
import "../../Components" as C

// The warning shown instead of opening or closing a connection while raw
// data are being logged. It never changes the logging itself.
Popup {
    id: message

    required property var model
    readonly property bool active: model.active

    parent: root.contentItem
    anchors.centerIn: parent
    width: 420
    height: 160
    modal: true
    focus: true

    C.Text {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        text: qsTr("Stop logging before closing the connection!")
        color: "red"
        font.bold: true
        fontShift: 4
    }

    C.Button {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 140
        height: 50
        text: qsTr("Ok")
        onClicked: message.close()
    }
}
