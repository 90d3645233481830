import QtQuick
import "../../../Components" as C
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Text" as CText

// The navigation data section: fifteen read-only rows of the receiver's
// current solution. Its reads run while the page is shown, expanded or not.
CExpandedList.Actions {
    id: current

    readonly property var pos: model.position
    readonly property var rms: model.rms
    readonly property var dop: model.dop
    readonly property var vel: model.velocity
    readonly property var clock: model.clock

    height: childrenRect.height

    Component.onDestruction: model.clear()

    CText.Param { id: lat; anchors.top: parent.top; param: current.pos.lat; widthValue: width * 0.6 }
    CText.Param { id: lon; anchors.top: lat.bottom; param: current.pos.lon; widthValue: width * 0.6 }
    CText.Param_eq { id: height_; anchors.top: lon.bottom; param: current.pos.height }
    CText.Param_eq { id: solution; anchors.top: height_.bottom; param: current.pos.solution }
    CText.Param_eq { id: rmsRow; anchors.top: solution.bottom; param: current.rms.rms }
    CText.Param_eq { id: pdop; anchors.top: rmsRow.bottom; param: current.dop.pdop }
    CText.Param_eq { id: hdop; anchors.top: pdop.bottom; param: current.dop.hdop }
    CText.Param_eq { id: sats; anchors.top: hdop.bottom; param: current.dop.sats; widthValue: width * 0.2 }
    CText.Param { id: age; anchors.top: sats.bottom; param: current.pos.age; widthValue: width * 0.3 }
    CText.Param_eq { id: refId; anchors.top: age.bottom; param: current.pos.refId }
    CText.Param_eq { id: azimuth; anchors.top: refId.bottom; param: current.vel.azimuth }
    CText.Param_eq { id: velocity; anchors.top: azimuth.bottom; param: current.vel.velocity }
    CText.Param_eq { id: heading; anchors.top: velocity.bottom; param: current.model.heading.value }
    CText.Param_eq { id: time; anchors.top: heading.bottom; param: current.clock.time }
    CText.Param_eq { anchors.top: time.bottom; param: current.clock.date }

    C.PageAction {
        model: current.model
        page: current.page
    }
}
