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

        // The frame's inside once more, square and without smoothed
        // edges, so that the scene draws it as opaque: whatever lies under
        // it, above all the shadow's soft boxes as large as the frame, is
        // then left out of every frame of the window instead of being
        // computed and covered again. Only the rounded rim is blended.
        Rectangle {
            objectName: "opaqueInside"
            anchors.fill: parent
            anchors.margins: parent.radius
            antialiasing: false
            color: parent.color
            visible: parent.color.a === 1
        }

        C.Shadow {
            z: -1
            source: parent
            elevation: group.enabled ? group.Material.elevation : 0
        }
    }
}
