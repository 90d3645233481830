import QtQuick
import QtQuick.Controls.Material
import QtQuick.Window
import "." as C
import "Text" as CText

// A modal dialog over the window that shows a task's title and progress,
// with an optional Cancel button. Neither Escape nor a press outside closes
// it: its user does. The values are real numbers, so byte counts above
// 2 GiB stay exact. Cancel puts `cancelText` on the status line: what was
// interrupted.
Popup {
    id: dialog

    required property string title
    required property real count
    required property real current
    property bool visibleCancel: true
    property string cancelText: qsTr("Downloading interrupted by user")
    readonly property bool android: root.android

    signal cancel()

    parent: root.contentItem
    anchors.centerIn: parent
    width: android ? Screen.desktopAvailableWidth : 400
    height: visibleCancel ? 200 : 80
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose

    onOpened: mainModel.error("")

    CText.Title {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: progressBar.top
        anchors.margins: 4
        anchors.bottomMargin: 10
        anchors.verticalCenter: undefined
        height: undefined
        text: dialog.title
        fontShift: 4
    }

    C.ProgressBar {
        id: progressBar

        height: 25
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 2
        anchors.rightMargin: 2
        anchors.bottom: dialog.visibleCancel ? buttonCancel.top : parent.bottom
        anchors.bottomMargin: 4
        to: dialog.count
        value: dialog.current
    }

    C.Button {
        id: buttonCancel

        width: 120
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: progressBar.horizontalCenter
        visible: dialog.visibleCancel
        Material.elevation: 0
        text: qsTr("Cancel")

        onClicked: {
            dialog.cancel()
            mainModel.error(dialog.cancelText)
        }
    }
}
