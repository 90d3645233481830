import QtQuick
import "../Components/Text" as CText

// The identity of the connected receiver: its id, the receiver port in
// use, its model, board and the versions of its software.
Item {
    id: control

    required property var model
    readonly property var ids: model.ids
    readonly property var version: model.version

    // Value column 70 % of the row; a value that does not fit beside its
    // name stands under it.
    component Param1: CText.Param {
        widthValue: width * 0.7
        stacks: true
    }

    // Value column 30 % of the row, stacked as above.
    component Param2: CText.Param {
        widthValue: width * 0.3
        stacks: true
    }

    height: childrenRect.height

    Param1 {
        id: receiverId

        anchors.top: parent.top
        param: control.ids.receiver
    }

    Param1 {
        id: port

        anchors.top: receiverId.bottom
        param: control.model.port
    }

    Param1 {
        id: mod

        anchors.top: port.bottom
        param: control.version.model
    }

    Param2 {
        id: brd

        anchors.top: mod.bottom
        param: control.ids.board
    }

    Param2 {
        id: gns

        anchors.top: brd.bottom
        param: control.version.gnss
    }

    Param1 {
        id: web

        anchors.top: gns.bottom
        param: control.version.web
    }

    Param1 {
        id: ubt

        anchors.top: web.bottom
        param: control.version.uboot
    }

    Param1 {
        id: lin

        anchors.top: ubt.bottom
        param: control.version.linuxVer
    }
}
