import QtQuick
import "../../Components/Text" as CText

// The NMEA solution `meas` under the names of the sentences it comes from:
// one row per value, the value column as wide as the value needs.
Item {
    id: control

    required property var meas
    readonly property var pos: meas.position
    readonly property var rms: meas.rms
    readonly property var dop: meas.dop
    readonly property var vel: meas.velocity
    readonly property var clock: meas.clock

    height: childrenRect.height

    CText.Subtitle {
        id: msgs

        height: root.modelStyle.size.height.cell
        fontShift: -1
        text: "GGA, GSA, GST, VTG, ZDA"
    }

    CText.Param {
        id: lat

        anchors.top: msgs.bottom
        widthValue: width * 0.6
        param: control.pos.lat
    }

    CText.Param {
        id: lon

        anchors.top: lat.bottom
        widthValue: width * 0.6
        param: control.pos.lon
    }

    CText.Param_eq {
        id: hgt

        anchors.top: lon.bottom
        param: control.pos.height
    }

    CText.Param_eq {
        id: sol

        anchors.top: hgt.bottom
        param: control.pos.solution
    }

    CText.Param_eq {
        id: rms_

        anchors.top: sol.bottom
        param: control.rms.rms
    }

    CText.Param_eq {
        id: pdop

        anchors.top: rms_.bottom
        param: control.dop.pdop
    }

    CText.Param_eq {
        id: hdop

        anchors.top: pdop.bottom
        param: control.dop.hdop
    }

    CText.Param {
        id: sats

        anchors.top: hdop.bottom
        widthValue: width * 0.2
        param: control.dop.sats
    }

    CText.Param {
        id: age

        anchors.top: sats.bottom
        widthValue: width * 0.3
        param: control.pos.age
    }

    CText.Param_eq {
        id: rfId

        anchors.top: age.bottom
        param: control.pos.refId
    }

    CText.Param_eq {
        id: az

        anchors.top: rfId.bottom
        param: control.vel.azimuth
    }

    CText.Param_eq {
        id: vel

        anchors.top: az.bottom
        param: control.vel.velocity
    }

    CText.Param_eq {
        id: time

        anchors.top: vel.bottom
        param: control.clock.time
    }

    CText.Param_eq {
        anchors.top: time.bottom
        param: control.clock.date
    }
}
