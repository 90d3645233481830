import QtQuick
import "../../Toolbar" as Toolbar

// The strip over the recent list with the button that forgets the current
// entry.
Rectangle {
    id: bar

    required property var model
    required property int currentIndex
    readonly property var modelStyle: root.modelStyle

    width: parent ? parent.width : 0
    height: modelStyle.size.height.pageToolbar - 8
    color: modelStyle.color.general.tertiary
    radius: 4

    Toolbar.PageButton {
        anchors.left: parent.left
        anchors.leftMargin: 6
        srcUp: "qrc:/assets/deleteU.svg"
        srcFocus: "qrc:/assets/deleteF.svg"
        srcDisable: "qrc:/assets/deleteX.svg"

        onClicked: bar.model.remove(bar.currentIndex)
    }
}
