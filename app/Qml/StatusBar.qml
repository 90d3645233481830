import QtQuick
import QtQuick.Controls.Material
import "Components" as C
import "Logging" as Logging

// The footer of the window: the last status text (red for an error, blue
// for a message; a click clears it) and, while raw data are logged, the
// logging indicator at the right.
Item {
    id: bar

    required property var modelLogging
    property string message: ""
    property bool error: false

    height: 50

    C.GroupBox {
        id: box

        anchors.fill: parent
        anchors.leftMargin: 1
        anchors.rightMargin: 1
        anchors.topMargin: 0
        anchors.bottomMargin: 2
        leftPadding: 1
        rightPadding: 2
        topPadding: 2
        bottomPadding: 2
        Material.elevation: root.android ? 0 : 1

        C.Text {
            id: status

            anchors.left: parent.left
            height: parent.height
            width: parent.width - (logging.visible ? logging.width : 0)
            text: bar.message
            color: bar.error ? "red" : "blue"
            font.bold: true

            MouseArea {
                anchors.fill: parent
                onClicked: bar.message = ""
            }
        }

        Logging.StatusBar {
            id: logging

            anchors.right: parent.right
            width: parent.width * 0.2
            height: parent.height
            model: bar.modelLogging
            visible: bar.modelLogging.active
        }
    }
}
