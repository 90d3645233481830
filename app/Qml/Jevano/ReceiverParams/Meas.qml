import QtQuick
import "../../Components" as C
import "../../Components/Text" as CText

// The current position solution as twelve read-only rows, shown as the
// model gives them. The model reads the receiver while the page is active.
Item {
    id: meas

    required property int page
    required property var model
    readonly property var pos: model.position
    readonly property var rms: model.rms
    readonly property var dop: model.dop

    height: row12.y + row12.height

    C.PageAction {
        page: meas.page
        model: meas.model
    }


    CText.Param_eq {
        id: row1

        width: meas.width
        param: meas.pos.latitude
    }

    CText.Param_eq {
        id: row2

        anchors.top: row1.bottom
        width: meas.width
        param: meas.pos.longitude
    }

    CText.Param_eq {
        id: row3

        anchors.top: row2.bottom
        width: meas.width
        param: meas.pos.altitude
    }

    CText.Param_eq {
        id: row4

        anchors.top: row3.bottom
        width: meas.width
        param: meas.pos.solution
    }

    CText.Param {
        id: row5

        anchors.top: row4.bottom
        width: meas.width
        param: meas.rms.hrms
    }

    CText.Param {
        id: row6

        anchors.top: row5.bottom
        width: meas.width
        param: meas.rms.vrms
    }

    CText.Param {
        id: row7

        anchors.top: row6.bottom
        width: meas.width
        param: meas.model.velocity.value
    }

    CText.Param_eq {
        id: row8

        anchors.top: row7.bottom
        width: meas.width
        param: meas.dop.pdop
    }

    CText.Param_eq {
        id: row9

        anchors.top: row8.bottom
        width: meas.width
        param: meas.dop.hdop
    }

    CText.Param_eq {
        id: row10

        anchors.top: row9.bottom
        width: meas.width
        param: meas.dop.vdop
    }

    CText.Param_eq {
        id: row11

        anchors.top: row10.bottom
        width: meas.width
        param: meas.model.time.value
    }

    CText.Param_eq {
        id: row12

        anchors.top: row11.bottom
        width: meas.width
        param: meas.model.date.value
    }
}
