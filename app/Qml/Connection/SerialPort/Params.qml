import QtQuick
import "../../Components" as C
import "." as SP

// The five serial line parameters, one under the other.
Item {
    id: block

    required property int page
    required property var model
    required property var stack

    width: parent ? parent.width : 0
    height: childrenRect.height

    SP.Param {
        id: baudRate

        anchors.top: parent.top
        model: block.model.baudRate
        stack: block.stack
    }

    SP.Param {
        id: dataBits

        anchors.top: baudRate.bottom
        model: block.model.dataBits
        stack: block.stack
    }

    SP.Param {
        id: parity

        anchors.top: dataBits.bottom
        model: block.model.parity
        stack: block.stack
    }

    SP.Param {
        id: stopBits

        anchors.top: parity.bottom
        model: block.model.stopBits
        stack: block.stack
    }

    SP.Param {
        anchors.top: stopBits.bottom
        model: block.model.flowControl
        stack: block.stack
    }

    C.PageAction {
        model: block.model
        page: block.page
    }
}
