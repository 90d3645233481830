import QtQuick
import "../../Toolbar" as Toolbar
import ".." as ConnectionC

// The strip over the device list with the filter button: named devices
// only, or every device found.
ConnectionC.Strip {
    id: bar

    required property var model

    Toolbar.PageButton {
        readonly property string suffix: bar.model.filter ? "" : "No"

        anchors.left: parent.left
        anchors.leftMargin: 6
        srcUp: "qrc:/assets/filter%1U.svg".arg(suffix)
        srcFocus: "qrc:/assets/filter%1F.svg".arg(suffix)

        onClicked: bar.model.filter = !bar.model.filter
    }
}
