import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as QQC
import QtQuick.Controls.Material.impl

// A compact check box with a bold caption, ticked in the primary colour.
QQC.CheckBox {
    id: control

    clip: true
    padding: 0
    font.bold: true
    Material.accent: root.modelStyle.color.general.primary

    indicator: CheckIndicator {
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        control: control
    }
}
