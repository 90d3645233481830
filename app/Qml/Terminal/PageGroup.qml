import QtQuick
import QtQuick.Controls.Material
import "../Components" as C

// The frame of a terminal page. `enableView(bool)` switches its command line
// `line` and its output `output`, which the side stack turns off while a
// panel is open.
C.GroupBox {
    required property Item line
    required property Item output
    readonly property bool android: root.android

    function enableView(enable) {
        line.enabled = enable
        output.enabled = enable
    }

    anchors.fill: parent
    anchors.leftMargin: 1
    anchors.rightMargin: 1
    anchors.topMargin: 2
    anchors.bottomMargin: 2
    Material.elevation: android ? 0 : 1
    padding: android ? 4 : 12
    topPadding: android ? 4 : Material.frameVerticalPadding
    bottomPadding: topPadding
}
