import QtQuick
import "../../../../Components/Switch" as CSwitch

// The Wi-Fi power switch: it shows the power the receiver reports; a flip
// sends the power command and the switch follows the next report.
CSwitch.ParamDynHgt {
    id: power

    required property var model

    paddingWidth: 2
    param: ({ name: qsTr("Power"), value: power.model.value })

    onParamValueChanged: {
        power.model.value = param.value
        param.value = power.model.value
    }

    Connections {
        target: power.model

        function onError() {
            mainModel.error(qsTr("WiFi/Power: failed to set parameter"))
        }

        function onTimeout() {
            mainModel.error(qsTr("WiFi/Power: there is no response from the receiver"))
        }

        // An acceptance, also one after the time-out: its text no longer
        // holds, unless another took its place.
        function onValid() {
            mainModel.withdraw(qsTr("WiFi/Power: there is no response from the receiver"))
        }
    }
}
