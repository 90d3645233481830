import QtQuick
import "../../Components/Switch" as CSwitch

// Whether a command picked from the recent list is sent at once.
CSwitch.ParamDynHgt {
    id: row

    required property var model

    param: ({ name: qsTr("Auto-send recent command"), value: row.model.autoSendRecentCommand })
    onParamValueChanged: (checked) => row.model.autoSendRecentCommand = checked
}
