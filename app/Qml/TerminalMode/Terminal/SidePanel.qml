import QtQuick
import QtQuick.Controls.Material
import "../../Components" as C

// A side panel of the terminal mode: a framed panel with the title line
// `titleText` (`titleLine`, for the content to stand under), shown while its
// model is active.
Rectangle {
    id: control

    required property var model
    required property string titleText
    readonly property alias titleLine: title

    visible: model.active
    clip: true
    radius: 4
    border.width: 1
    border.color: Material.frameColor

    C.Title {
        id: title

        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: 4
        height: 35
        name: control.titleText
    }
}
