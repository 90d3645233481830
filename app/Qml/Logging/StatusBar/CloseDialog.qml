import QtQuick
import QtQuick.Controls.Material
import "../../Components" as C
import "../../Components/ConfirmDialog" as CConfirmDialog

// Ends the running log: "Save" keeps the file, "Not Save" removes it,
// "Cancel" (like Escape or a press outside) leaves the logging running.
Popup {
    id: dialog

    required property var model
    readonly property bool android: root.android

    // A button of the dialog: its caption in the button's own font.
    component Button: CConfirmDialog.Button {
        id: button

        width: root.android ? (root.devicePixelRatio > 2 ? 120 : 110) : 140
        height: 56
        contentItem: C.Text {
            text: button.text
            font: button.font
        }
    }

    parent: root.contentItem
    anchors.centerIn: parent
    width: android ? root.desktopAvailableWidth : 460
    height: 160
    modal: true
    focus: true

    CConfirmDialog.Title {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        text: qsTr("Stop logging")
    }

    Button {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        text: qsTr("Save")
        onClicked: {
            dialog.model.stop()
            dialog.close()
        }
    }

    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        text: qsTr("Not Save")
        onClicked: {
            dialog.model.cancel()
            dialog.close()
        }
    }

    Button {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: qsTr("Cancel")
        onClicked: dialog.close()
    }
}
