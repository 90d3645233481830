import QtQuick
import "../../../../Components" as C
import "../../../../Components/Text" as CText

// The switch that makes one choice set both the receive and the transmit
// mode of a port.
Item {
    id: row

    required property var model

    CText.Name {
        anchors.right: singleSwitch.left
        anchors.verticalCenter: singleSwitch.verticalCenter
        text: qsTr("Single selection for both Rx/Tx modes")
    }

    C.Switch {
        id: singleSwitch

        objectName: "singleSelection"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        checked: row.model.singleSelection
        onCheckedChanged: {
            if (checked !== row.model.singleSelection)
                row.model.singleSelection = checked
        }
    }
}
