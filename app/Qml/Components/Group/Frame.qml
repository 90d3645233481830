import QtQuick
import QtQuick.Controls.Material
import ".." as C

// The frame of a page's titled panel: a group frame, raised on the desktop
// and flat on a phone, with the title line `name` along its top edge,
// `titleHeight` high. The panel puts its content under the title.
C.GroupBox {
    id: group

    required property string name
    readonly property bool android: root.android
    readonly property real titleHeight: 35

    Material.elevation: android ? 0 : 1
    Material.accent: root.modelStyle.color.general.primary

    // A title too long for a narrow panel is drawn smaller, in up to two
    // lines, its words whole (the title line's own rule).
    C.Title {
        anchors.top: parent.top
        width: parent.width
        height: group.titleHeight
        name: group.name
    }
}
