import QtQuick
import QtQuick.Controls.Material
import ".." as C

// The raised group frame of a sub-page that desktop views push on `stack`
// (Group/Page, Group/PageBlock): its title `name` and its content, loaded
// from `source` with the property map `props`.
C.GroupBox {
    required property string name
    required property var stack
    required property url source
    required property var props

    Material.elevation: 1
    Material.accent: root.modelStyle.color.general.primary
}
