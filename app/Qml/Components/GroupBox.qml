import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as QQC
import "." as C

// The group frame of the program: Material's group box, whose elevation
// shadow is drawn directly under the frame (Shadow) instead of through
// offscreen layers, which a software-rendered window keeps in memory for
// every panel on the screen.
QQC.GroupBox {
    id: group

    background: Rectangle {
        y: group.topPadding - group.bottomPadding
        width: parent.width
        height: parent.height - group.topPadding + group.bottomPadding
        radius: 2
        color: group.Material.elevation > 0 ? group.Material.backgroundColor : "transparent"
        border.color: group.Material.frameColor

        C.Shadow {
            z: -1
            source: parent
            elevation: group.enabled ? group.Material.elevation : 0
        }
    }
}
