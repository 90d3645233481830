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

    height: column.height

    C.PageAction {
        page: meas.page
        model: meas.model
    }

    Column {
        id: column

        width: meas.width

        CText.Param_eq { param: meas.pos.latitude }
        CText.Param_eq { param: meas.pos.longitude }
        CText.Param_eq { param: meas.pos.altitude }
        CText.Param_eq { param: meas.pos.solution }
        CText.Param { param: meas.rms.hrms }
        CText.Param { param: meas.rms.vrms }
        CText.Param { param: meas.model.velocity.value }
        CText.Param_eq { param: meas.dop.pdop }
        CText.Param_eq { param: meas.dop.hdop }
        CText.Param_eq { param: meas.dop.vdop }
        CText.Param_eq { param: meas.model.time.value }
        CText.Param_eq { param: meas.model.date.value }
    }
}
