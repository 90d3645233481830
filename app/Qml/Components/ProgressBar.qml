import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as QQC
import QtQuick.Controls.Material.impl

// The progress bar of the views: bar and track span the whole height the
// user gives it, in the primary colour.
QQC.ProgressBar {
    id: control

    Material.accent: root.modelStyle.color.general.primary

    contentItem: ProgressBarImpl {
        implicitHeight: control.height
        scale: control.mirrored ? -1 : 1
        color: control.Material.accentColor
        progress: control.position
        indeterminate: control.visible && control.indeterminate
    }

    background: Rectangle {
        implicitWidth: 200
        height: control.height
        color: Qt.rgba(control.Material.accentColor.r, control.Material.accentColor.g,
                       control.Material.accentColor.b, 0.25)
    }
}
