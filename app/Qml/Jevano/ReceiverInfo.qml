import QtQuick
import "../Components/Text" as CText

// What a Jevano receiver tells about itself: identification, versions,
// temperatures and up time, one name and value row each.
Item {
    id: info

    required property var model
    readonly property var main: model.main
    readonly property var version: model.version
    readonly property var modem: version.modem
    readonly property var temperature: model.temperature

    height: childrenRect.height

    component Row: CText.Param_eq {
        width: info.width
    }

    Row {
        id: curTerm
        anchors.top: parent.top
        param: info.main.curTerm
    }
    CText.Param {
        id: id_
        anchors.top: curTerm.bottom
        width: info.width
        widthValue: width * 0.8
        param: info.main.id
    }
    Row {
        id: sn
        anchors.top: id_.bottom
        param: info.main.sn
    }
    Row {
        id: model_
        anchors.top: sn.bottom
        param: info.main.model
    }
    Row {
        id: vendor
        anchors.top: model_.bottom
        param: info.main.vendor
    }
    Row {
        id: board
        anchors.top: vendor.bottom
        param: info.version.board
    }
    Row {
        id: igs
        anchors.top: board.bottom
        param: info.main.igs
    }
    Row {
        id: ram
        anchors.top: igs.bottom
        param: info.main.ram
    }
    Row {
        id: boot
        anchors.top: ram.bottom
        param: info.version.boot
    }
    Row {
        id: frw
        anchors.top: boot.bottom
        param: info.version.frw
    }
    Row {
        id: hrw
        anchors.top: frw.bottom
        param: info.version.hrw
    }
    Row {
        id: modemHrw
        anchors.top: hrw.bottom
        param: info.modem.hrw
    }
    Row {
        id: modemType
        anchors.top: modemHrw.bottom
        param: info.modem.type
    }
    Row {
        id: power
        anchors.top: modemType.bottom
        param: info.version.power
    }
    CText.Param {
        id: rcv
        anchors.top: power.bottom
        width: info.width
        widthValue: width * 0.2
        param: info.temperature.rcv
    }
    CText.Param {
        id: comm
        anchors.top: rcv.bottom
        width: info.width
        widthValue: width * 0.2
        param: info.temperature.comm
    }
    Row {
        anchors.top: comm.bottom
        param: info.main.upTime
    }
}
