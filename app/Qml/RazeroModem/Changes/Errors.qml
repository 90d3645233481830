import QtQuick
import QtQuick.Controls.Material
import QtQuick.Window
import "../../Components" as C
import "../../Components/Text" as CText

// The change commands of the last save that the modem answered otherwise,
// one line each: the command, a tab and the answer.
Popup {
    id: popup

    required property var model
    readonly property bool android: root.android

    parent: root.contentItem
    anchors.centerIn: parent
    width: android ? Screen.desktopAvailableWidth : 600
    height: android ? Screen.desktopAvailableHeight : 600
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose

    CText.Title {
        id: title

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        anchors.verticalCenter: undefined
        width: undefined
        text: qsTr("Unexpected responses")
        fontShift: 4
    }

    ListView {
        id: list

        anchors.top: title.bottom
        anchors.topMargin: 2
        anchors.bottom: ok.top
        anchors.bottomMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 2
        anchors.rightMargin: 2
        clip: true
        model: popup.model

        delegate: Item {
            required property var modelData

            width: popup.availableWidth
            height: root.modelStyle.size.height.cell

            C.Text {
                anchors.fill: parent
                text: parent.modelData
            }
        }
    }

    C.Button {
        id: ok

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
        text: qsTr("Ok")
        Material.elevation: 0
        onClicked: popup.close()
    }
}
