import QtQuick
import Kit
import "qrc:/main/Qml/Components" as C
import "qrc:/main/Qml/Components/Button" as CButton
import "qrc:/main/Qml/Components/Switch" as CSwitch
import "qrc:/main/Qml/Components/TextField" as CTextField

// Fields, switches, buttons and the check box.
Harness {
    id: root
    width: 420
    height: 600

    RecordingText { id: host; name: "Host"; value: "caster.example" }
    RecordingText { id: password; name: "Password"; value: "hunter2" }
    RecordingSwitch { id: power; name: "UHF power supply"; value: true }

    Column {
        x: 10
        y: 10
        width: 400
        spacing: 6

        CTextField.Param { param: host }
        CTextField.Param2 { param: password; passwordMode: true }
        CTextField.Param2 { param: { "name": "Port", "value": 2101 } }
        C.TextField2 { width: 200; value: "visible secret"; passwordEye: true }
        CSwitch.Param { param: power }
        CSwitch.Param { param: { "name": "Bluetooth mode", "value": false } }
        CSwitch.ParamDynHgt { param: { "name": "Stop the default messages when the current log file is closed", "value": true } }
        Row {
            spacing: 10
            C.Switch { checked: true }
            C.Switch { checked: false }
            C.Switch { checked: true; enabled: false }
            C.CheckBox { text: "GPS"; checked: true }
            C.CheckBox { text: "GLONASS" }
        }
        Item {
            width: parent.width
            height: 60
            CButton.Send {}
        }
        Row {
            spacing: 10
            C.Button { text: "Start" }
            C.Button { text: "Disabled"; enabled: false }
            C.ConfirmButton { text: "Reboot"; confirmText: "Are you sure to REBOOT the receiver?" }
        }
    }
}
