import QtQuick
import "../../../Terminal/Config" as TConfig

// The terminal-mode options: auto-send of a picked recent command and
// upper-case commands, for every device.
Item {
    id: control

    required property var model

    height: childrenRect.height

    TConfig.Recent {
        id: recent

        anchors.top: parent.top
        anchors.topMargin: 6
        model: control.model
    }

    TConfig.UpperCase {
        anchors.top: recent.bottom
        anchors.topMargin: recent.anchors.topMargin
        width: control.width
        model: control.model
    }
}
