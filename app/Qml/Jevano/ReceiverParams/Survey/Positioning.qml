import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Text" as CText
import "../../../Components/TextField" as CTextField
import "../../../Components/Switch" as CSwitch

// Elevation masks and satellite systems. An elevation mask is a whole
// number from -1 to 90: a larger one is reported on the status line and
// never written; a written mask clears the status line.
CExpandedList.Actions {
    id: positioning

    readonly property var elMask: model.elMask
    readonly property var satSystem: model.satSystem

    component Group: Item {
        width: parent ? parent.width : 0
        height: childrenRect.height
    }

    height: satSystemGroup.y + satSystemGroup.height + root.modelStyle.size.margin.bottomAfterEdit

    Group {
        id: elMaskGroup

        // One elevation mask: the validator decides what may be typed and
        // what may be written; a number above its top is reported as typed.
        component Param: CTextField.Param {
            widthValue: width * 0.2
            valueValidator: IntValidator {
                bottom: -1
                top: 90

                function checkValid(value: int) {
                    if (value > top)
                        mainModel.error(qsTr("Elevation mask must be no greater than 90%1").arg("\u00b0"))
                }

                function valid() {
                    mainModel.error("")
                }
            }

            onCheckValid: text => valueValidator.checkValid(parseInt(text, 10) || 0)
            onValid: valueValidator.valid()
        }

        CText.Subtitle {
            id: elMaskTitle

            text: qsTr("Elevation Mask")
        }

        Param {
            id: compPos

            anchors.top: elMaskTitle.bottom
            width: elMaskGroup.width
            param: positioning.elMask.compPos
        }

        Param {
            anchors.top: compPos.bottom
            width: elMaskGroup.width
            param: positioning.elMask.lockSats
        }
    }

    Group {
        id: satSystemGroup

        anchors.top: elMaskGroup.bottom

        CText.Subtitle {
            id: satSystemTitle

            text: qsTr("Satellite System")
        }

        Column {
            anchors.top: satSystemTitle.bottom
            width: satSystemGroup.width

            CSwitch.Param { param: positioning.satSystem.gps }
            CSwitch.Param { param: positioning.satSystem.glo }
            CSwitch.Param { param: positioning.satSystem.gal }
            CSwitch.Param { param: positioning.satSystem.bei }
            CSwitch.Param { param: positioning.satSystem.sba }
            CSwitch.Param { param: positioning.satSystem.qzs }
            CSwitch.Param { param: positioning.satSystem.irn }
        }
    }
}
