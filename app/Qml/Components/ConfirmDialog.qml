import QtQuick
import QtQuick.Controls.Material
import QtQuick.Window
import "ConfirmDialog" as CConfirmDialog

// A modal yes/no question over the window. "Yes" closes the dialog and then
// emits `confirmed()`; "No", Escape or a press outside only close it.
Popup {
    id: dialog

    required property string title
    required property string text

    signal confirmed()

    parent: root.contentItem
    anchors.centerIn: parent
    width: root.android ? Screen.desktopAvailableWidth : 400
    height: 200
    modal: true
    focus: true

    CConfirmDialog.Title {
        id: titleText

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 40
        text: dialog.title
    }

    CConfirmDialog.Text {
        anchors.top: titleText.bottom
        anchors.bottom: buttonNo.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 4
        text: dialog.text
    }

    CConfirmDialog.Button {
        id: buttonNo

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: qsTr("No")
        onClicked: dialog.close()
    }

    CConfirmDialog.Button {
        anchors.bottom: buttonNo.bottom
        anchors.right: buttonNo.left
        anchors.rightMargin: 20
        text: qsTr("Yes")
        onClicked: {
            dialog.close()
            dialog.confirmed()
        }
    }
}
