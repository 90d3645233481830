import QtQuick
import ".." as C
import "." as CGroup

// The titled panel for content that scrolls by itself: the frame and title
// of Group/Block over a loader without scrolling.
CGroup.Frame {
    id: group

    required property url source
    required property var props
    property bool deferred: false

    C.ViewLoader {
        anchors.top: parent.top
        anchors.topMargin: group.titleHeight
        anchors.bottom: parent.bottom
        width: parent.width
        view: group.source
        props: group.props
        deferred: group.deferred
    }
}
