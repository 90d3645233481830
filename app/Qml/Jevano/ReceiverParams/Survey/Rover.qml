import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Enum" as CEnum
import "../../../Components/Text" as CText
import "../../../Components/TextField" as CTextField
import "../../../Components/Switch" as CSwitch

// The rover settings: positioning mode, RTK and DGPS. Every finished edit
// reaches its member as typed; the model checks it.
CExpandedList.Actions {
    id: rover

    required property var stack
    readonly property var rtk: model.rtk
    readonly property var dgps: model.dgps

    component Group: Item {
        width: parent ? parent.width : 0
        height: childrenRect.height
    }

    component EnumParam: CEnum.Param {
        width: parent ? parent.width : 0
        stack: rover.stack
    }

    component TextFieldParam: CTextField.Param {
        width: parent ? parent.width : 0
        widthValue: width * 0.2
    }

    height: dgpsGroup.y + dgpsGroup.height + root.modelStyle.size.margin.bottomAfterEdit

    Group {
        id: positioningGroup

        CText.Subtitle {
            id: positioningTitle

            text: qsTr("Positioning")
        }

        EnumParam {
            anchors.top: positioningTitle.bottom
            model: rover.model.positioning.compMode
        }
    }

    Group {
        id: rtkGroup

        component EnumParam04: EnumParam {
            widthValue: width * 0.4
        }

        anchors.top: positioningGroup.bottom

        CText.Subtitle {
            id: rtkTitle

            text: qsTr("RTK")
        }

        Column {
            anchors.top: rtkTitle.bottom
            width: rtkGroup.width

            EnumParam { model: rover.rtk.posCompMode }
            TextFieldParam { param: rover.rtk.maxExtrapolationTime }
            EnumParam04 { model: rover.rtk.delayMode }
            TextFieldParam { param: rover.rtk.updateIntervalRefStation }
            TextFieldParam { param: rover.rtk.roverDynamics }
            EnumParam04 { model: rover.rtk.confLevelAmbigFix }
            CSwitch.Param { param: rover.rtk.useCAL1 }
            CSwitch.Param { param: rover.rtk.usePL1 }
            CSwitch.Param { param: rover.rtk.usePL2 }
            CSwitch.Param { param: rover.rtk.useCAL2 }
            CSwitch.Param { param: rover.rtk.useL5 }
            CSwitch.Param { param: rover.rtk.useL1Only }
            EnumParam04 { model: rover.rtk.envCondFactor }
            CSwitch.Param { param: rover.rtk.vrsMode }
            CSwitch.Param { param: rover.rtk.multiRtkMode }
            CSwitch.Param { param: rover.rtk.doubleCheckMode }
        }
    }

    Group {
        id: dgpsGroup

        anchors.top: rtkGroup.bottom

        CText.Subtitle {
            id: dgpsTitle

            text: qsTr("DGPS")
        }

        EnumParam {
            id: type

            anchors.top: dgpsTitle.bottom
            model: rover.dgps.type
        }

        EnumParam {
            id: source

            anchors.top: type.bottom
            model: rover.dgps.source
        }

        TextFieldParam {
            id: maxAge

            anchors.top: source.bottom
            param: rover.dgps.maxAge
        }

        CSwitch.Param {
            id: ionoFreeMode

            anchors.top: maxAge.bottom
            anchors.topMargin: 2
            param: rover.dgps.ionoFreeMode
        }

        TextFieldParam {
            id: ionoMaxAge

            anchors.top: ionoFreeMode.bottom
            param: rover.dgps.ionoMaxAge
        }

        TextFieldParam {
            id: fixedRefStationId

            anchors.top: ionoMaxAge.bottom
            param: rover.dgps.fixedRefStationId
        }

        TextFieldParam {
            anchors.top: fixedRefStationId.bottom
            param: rover.dgps.sourcePort
        }
    }
}
