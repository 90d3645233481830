import QtQuick
import "../../Components/Switch" as CSwitch

// Whether commands for the Razero receiver always go out in upper case.
CSwitch.ParamDynHgt {
    id: row

    required property var model

    param: ({ name: qsTr("Always send the command in uppercase"), value: row.model.commandToUpperCase })
    onParamValueChanged: (checked) => row.model.commandToUpperCase = checked
}
