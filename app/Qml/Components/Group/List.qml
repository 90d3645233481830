import QtQuick
import QtQuick.Controls.Material
import ".." as C

// The titled panel for content that scrolls by itself: the frame and title
// of Group/Block over a loader without scrolling.
C.GroupBox {
    id: group

    required property string name
    required property url source
    required property var props
    readonly property bool android: root.android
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

    C.ViewLoader {
        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        view: group.source
        props: group.props
        deferred: group.deferred
    }
}
