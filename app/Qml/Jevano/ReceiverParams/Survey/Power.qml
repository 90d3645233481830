import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Enum" as CEnum
import "../../../Components/Text" as CText
import "../../../Components/Switch" as CSwitch

// The power supply: batteries, charger and external power, each group
// under its subtitle.
CExpandedList.Actions {
    id: power

    required property var stack
    readonly property var battery: model.battery
    readonly property var charger: model.charger
    readonly property var external: model.external

    component Group: Item {
        width: parent ? parent.width : 0
        height: childrenRect.height
    }

    height: externalGroup.y + externalGroup.height

    Group {
        id: batteryGroup

        CText.Subtitle {
            id: batteryTitle

            text: qsTr("Battery")
        }

        CEnum.Param {
            id: chargingMode

            anchors.top: batteryTitle.bottom
            width: batteryGroup.width
            model: power.battery.chargingMode
            stack: power.stack
        }

        CText.Param {
            id: dcA

            anchors.top: chargingMode.bottom
            width: batteryGroup.width
            param: power.battery.dcA
        }

        CText.Param {
            id: dcB

            anchors.top: dcA.bottom
            width: batteryGroup.width
            param: power.battery.dcB
        }

        CText.Param {
            id: voltageA

            anchors.top: dcB.bottom
            width: batteryGroup.width
            param: power.battery.voltageA
        }

        CText.Param {
            anchors.top: voltageA.bottom
            width: batteryGroup.width
            param: power.battery.voltageB
        }
    }

    Group {
        id: chargerGroup

        anchors.top: batteryGroup.bottom

        CText.Subtitle {
            id: chargerTitle

            text: qsTr("Charger")
        }

        CText.Param {
            id: chargerDc

            anchors.top: chargerTitle.bottom
            width: chargerGroup.width
            widthValue: width * 0.2
            param: power.charger.dc
        }

        CText.Param {
            anchors.top: chargerDc.bottom
            width: chargerGroup.width
            widthValue: width * 0.2
            param: power.charger.voltage
        }
    }

    Group {
        id: externalGroup

        anchors.top: chargerGroup.bottom

        CText.Subtitle {
            id: externalTitle

            text: qsTr("External")
        }

        CSwitch.Param {
            id: externalPower

            anchors.top: externalTitle.bottom
            width: externalGroup.width
            param: power.external.power
        }

        CText.Param {
            anchors.top: externalPower.bottom
            width: externalGroup.width
            param: power.external.voltage
        }
    }
}
