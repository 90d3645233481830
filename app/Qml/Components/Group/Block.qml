import QtQuick
import ".." as C
import "." as CGroup

// The titled panel of a page: a group frame with a title line over a
// scrolling Block.
CGroup.Frame {
    id: group

    required property url source
    required property var props
    property bool dynamicHeight: true
    property bool hideBlock: false
    property bool deferred: false

    C.Block {
        anchors.top: parent.top
        anchors.topMargin: group.titleHeight
        anchors.bottom: parent.bottom
        width: parent.width
        source: group.source
        props: group.props
        dynamicHeight: group.dynamicHeight
        hideBlock: group.hideBlock
        deferred: group.deferred
    }
}
