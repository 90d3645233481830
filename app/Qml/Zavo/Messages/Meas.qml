import QtQuick
import "../../Components/Text" as CText

// The current measurements of a Zavo receiver: position, its accuracy and
// state, satellite counts, velocity, DOP, time and date. Names and values
// come from the model; the panel only shows them.
Item {
    id: control

    required property var model
    readonly property var pos: model.position

    height: childrenRect.height

    CText.Param_eq {
        id: lat

        anchors.top: parent.top
        param: control.pos.lat
    }

    CText.Param_eq {
        id: lon

        anchors.top: lat.bottom
        param: control.pos.lon
    }

    CText.Param_eq {
        id: hgt

        anchors.top: lon.bottom
        param: control.pos.hgt
    }

    CText.Param_eq {
        id: type

        anchors.top: hgt.bottom
        param: control.pos.positionType
    }

    CText.Param_eq {
        id: sol

        anchors.top: type.bottom
        param: control.pos.solutionStatus
    }

    CText.Param {
        id: latS

        anchors.top: sol.bottom
        param: control.pos.latSigma
    }

    CText.Param {
        id: lonS

        anchors.top: latS.bottom
        param: control.pos.lonSigma
    }

    CText.Param {
        id: hgtS

        anchors.top: lonS.bottom
        param: control.pos.hgtSigma
    }

    CText.Param {
        id: base

        anchors.top: hgtS.bottom
        param: control.pos.idBase
    }

    CText.Param {
        id: dAge

        anchors.top: base.bottom
        param: control.pos.diffAge
    }

    CText.Param {
        id: sAge

        anchors.top: dAge.bottom
        param: control.pos.solAge
    }

    CText.Param {
        id: sv

        anchors.top: sAge.bottom
        param: control.pos.sv
    }

    CText.Param {
        id: svS

        anchors.top: sv.bottom
        param: control.pos.svSolution
    }

    CText.Param_eq {
        id: vel

        anchors.top: svS.bottom
        param: control.model.velocity.sum
    }

    CText.Param_eq {
        id: gdop

        anchors.top: vel.bottom
        param: control.model.dop.gdop
    }

    CText.Param_eq {
        id: pdop

        anchors.top: gdop.bottom
        param: control.model.dop.pdop
    }

    CText.Param {
        id: tm

        anchors.top: pdop.bottom
        param: control.model.clock.time
    }

    CText.Param {
        id: dt

        anchors.top: tm.bottom
        param: control.model.clock.date
    }
}
