import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Switch" as CSwitch
import "../../../Components/Text" as CText
import "../../../Components/TextField" as CTextField

// The Bluetooth section: the mode switch and the name, written to the
// receiver and shown once read back; the MAC address and the state.
CExpandedList.Actions {
    id: bluetooth

    readonly property var modelParams: model.params
    readonly property var modelMode: modelParams.mode
    readonly property var modelName: modelParams.name
    readonly property var modelStatus: model.status

    function onTimeout() {
        mainModel.error(qsTr("There is no response from the receiver"))
    }

    // A write accepted, also after its time-out: the receiver answers, and
    // the time-out's text goes, unless another took its place.
    function onValid() {
        mainModel.withdraw(qsTr("There is no response from the receiver"))
    }

    height: childrenRect.height + 20

    CSwitch.ParamDynHgt {
        id: mode

        y: 10
        param: ({ name: qsTr("Mode"), value: bluetooth.modelMode.value })
        onParamValueChanged: {
            bluetooth.modelMode.value = param.value
            param.value = bluetooth.modelMode.value
        }
    }

    CTextField.Param {
        id: name

        anchors.top: mode.bottom
        anchors.topMargin: 6
        widthValue: width * 0.7
        param: ({ name: qsTr("Name"), value: bluetooth.modelName.value })
        onValid: {
            bluetooth.modelName.value = param.value
            param.value = bluetooth.modelName.value
        }
    }

    CText.ParamDynHgt {
        id: mac

        anchors.top: name.bottom
        anchors.topMargin: 6
        widthValue: width * 0.6
        paddingWidth: 0
        param: ({ name: qsTr("Mac address"), value: bluetooth.modelParams.mac })
    }

    CText.ParamDynHgt {
        anchors.top: mac.bottom
        anchors.topMargin: 6
        paddingWidth: 0
        param: ({ name: qsTr("State"), value: bluetooth.modelStatus.state })
    }

    Connections {
        target: bluetooth.modelParams

        function onTimeout() {
            bluetooth.onTimeout()
        }

        // The settings read answered after its time-out: its text goes,
        // unless another took its place.
        function onRecovered() {
            bluetooth.onValid()
        }
    }

    Connections {
        target: bluetooth.modelMode

        function onError() {
            mainModel.error(qsTr("Could not switch bluetooth mode"))
        }

        function onValid() {
            bluetooth.onValid()
        }

        function onTimeout() {
            bluetooth.onTimeout()
        }
    }

    Connections {
        target: bluetooth.modelName

        // The name read back follows a refusal; a write left unanswered
        // shows the name last read. Neither replaces what the user is
        // typing.
        function onError() {
            name.showValue()
            mainModel.error(qsTr("Could not set bluetooth name"))
        }

        function onValid() {
            bluetooth.onValid()
        }

        function onTimeout() {
            name.showValue()
            bluetooth.onTimeout()
        }
    }
}
