import QtQuick
import "../../Toolbar" as Toolbar
import ".." as ConnectionC

// The strip over the recent list with the button that forgets the current
// entry.
ConnectionC.Strip {
    id: bar

    required property var model
    required property int currentIndex

    Toolbar.PageButton {
        anchors.left: parent.left
        anchors.leftMargin: 6
        srcUp: "qrc:/assets/deleteU.svg"
        srcFocus: "qrc:/assets/deleteF.svg"
        srcDisable: "qrc:/assets/deleteX.svg"

        onClicked: bar.model.remove(bar.currentIndex)
    }
}
