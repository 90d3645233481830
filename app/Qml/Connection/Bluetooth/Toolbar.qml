import QtQuick
import "../../Toolbar" as Toolbar

// The strip over the device list with the filter button: named devices
// only, or every device found.
Rectangle {
    id: bar

    required property var model
    readonly property var modelStyle: root.modelStyle

    implicitWidth: parent ? parent.width : 0
    implicitHeight: modelStyle.size.height.pageToolbar - 8
    color: modelStyle.color.general.tertiary
    radius: 4

    Toolbar.PageButton {
        readonly property string suffix: bar.model.filter ? "" : "No"

        anchors.left: parent.left
        anchors.leftMargin: 6
        srcUp: "qrc:/assets/filter%1U.svg".arg(suffix)
        srcFocus: "qrc:/assets/filter%1F.svg".arg(suffix)

        onClicked: bar.model.filter = !bar.model.filter
    }
}
