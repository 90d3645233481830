import QtQuick
import QtQuick.Controls.Material
import ".." as C

// The titled panel of a page: a group frame with a title line over a
// scrolling Block.
C.GroupBox {
    id: group

    required property string name
    required property url source
    required property var props
    readonly property bool android: root.android
    property bool dynamicHeight: true
    property bool hideBlock: false
    property bool deferred: false

    Material.elevation: android ? 0 : 1
    Material.accent: root.modelStyle.color.general.primary

    C.Title {
        id: title

        anchors.top: parent.top
        width: parent.width
        height: 35
        name: group.name
    }

    C.Block {
        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        source: group.source
        props: group.props
        dynamicHeight: group.dynamicHeight
        hideBlock: group.hideBlock
        deferred: group.deferred
    }
}
