import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as QQC
import QtQuick.Controls.Material.impl

// The on/off switch of the views. The indicator is drawn here to its own
// sizes (a 48 x 26 track, a 24 x 24 handle scaled by state) with the handle
// colours the Material style offers: it has no hovered unchecked colour and
// one colour for every disabled handle, so an unchecked handle keeps its
// colour under the pointer and a disabled one is grey, checked or not.
QQC.Switch {
    id: control

    // Handle colour while enabled and checked.
    property var switchCheckedHandleColor: Material.switchCheckedHandleColor

    rightPadding: 2
    opacity: 0.8
    Material.accent: root.modelStyle.color.general.primary

    indicator: Item {
        id: indicator

        // The Material handle grows from 16 (off) to 24 (on) and 28 (held).
        readonly property real checkedSize: 24 / 28
        readonly property real uncheckedSize: 16 / 28
        property alias handle: handle

        implicitWidth: 48
        implicitHeight: 26
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2

        Rectangle {
            width: parent.width
            height: 14
            radius: height / 2
            y: (parent.height - height) / 2
            color: control.enabled ? (control.checked ? control.Material.switchCheckedTrackColor
                                                      : control.Material.switchUncheckedTrackColor)
                                   : control.Material.switchDisabledTrackColor
        }

        Rectangle {
            id: handle

            width: 24
            height: width
            radius: width / 2
            x: Math.max(0, Math.min(parent.width - width, control.visualPosition * parent.width - width / 2))
            y: (parent.height - height) / 2
            scale: control.down ? (control.checked ? 0.9 : 0.8)
                                : (control.checked ? indicator.checkedSize : indicator.uncheckedSize)
            color: control.enabled ? (control.checked ? control.switchCheckedHandleColor
                                                      : control.Material.switchUncheckedHandleColor)
                                   : control.Material.switchDisabledHandleColor

            Behavior on x {
                enabled: !control.pressed
                SmoothedAnimation { duration: 300 }
            }
        }

        Ripple {
            x: handle.x + handle.width / 2 - width / 2
            y: handle.y + handle.height / 2 - height / 2
            width: 28
            height: width
            pressed: control.pressed
            active: enabled && (control.down || control.visualFocus || control.hovered)
            color: control.checked ? control.Material.highlightedRippleColor : control.Material.rippleColor
        }
    }
}
