import QtQuick
import QtQuick.Controls.Material
import ".." as C

// A stacked sub-page (Components/Page) inside a group frame, as desktop
// views push it.
C.GroupBox {
    id: group

    required property string name
    required property var stack
    required property url source
    required property var props

    Material.elevation: 1
    Material.accent: root.modelStyle.color.general.primary

    C.Page {
        anchors.fill: parent
        name: group.name
        stack: group.stack
        source: group.source
        props: group.props
    }
}
