import QtQuick
import "." as SP

// The serial port panel's content: the port, its information and the line
// parameters, one under the other.
Item {
    id: block

    required property int page
    required property var model
    required property var stack
    required property var modelMainToolbar

    width: parent ? parent.width : 0
    height: childrenRect.height

    SP.Port {
        id: port

        anchors.top: parent.top
        page: block.page
        model: block.model.port
        stack: block.stack
        modelMainToolbar: block.modelMainToolbar
    }

    SP.Info {
        id: info

        anchors.top: port.bottom
        anchors.topMargin: 4
        model: block.model.port.info
    }

    SP.Params {
        anchors.top: info.bottom
        anchors.topMargin: 4
        page: block.page
        model: block.model.params
        stack: block.stack
    }
}
