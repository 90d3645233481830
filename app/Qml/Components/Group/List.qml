import QtQuick
import QtQuick.Controls.Material
import ".." as C

// The titled panel for content that scrolls by itself: the frame and title
// of Group/Block over a plain loader.
GroupBox {
    id: group

    required property string name
    required property url source
    required property var props
    readonly property bool android: root.android

    Material.elevation: android ? 0 : 1
    Material.accent: root.modelStyle.color.general.primary

    C.Title {
        id: title

        anchors.top: parent.top
        width: parent.width
        height: 35
        name: group.name
    }

    Loader {
        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        Component.onCompleted: setSource(group.source, group.props)
    }
}
