import QtQuick
import QtQuick.Controls.Material
import ".." as C

// A stacked sub-page whose content scrolls: a group frame with a title bar
// and back arrow over a Block. Escape pops it; it takes the focus when it
// is created.
C.GroupBox {
    id: group

    required property string name
    required property var stack
    required property url source
    required property var props
    property bool dynamicHeight: true

    Material.elevation: 1
    Material.accent: root.modelStyle.color.general.primary

    Keys.onEscapePressed: stack.pop()
    Component.onCompleted: forceActiveFocus()

    C.PageTitle {
        id: title

        anchors.top: parent.top
        width: parent.width
        height: 35
        name: group.name
        stack: group.stack
    }

    C.Block {
        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        source: group.source
        props: group.props
        dynamicHeight: group.dynamicHeight
    }
}
