import QtQuick
import "../../../../Components/Text" as CText
import "../../../../Components/TextField" as CTextField

// The common raw data setting: the elevation cut-off. Only a number from
// -90 to 90 is written; a number outside that is named on the status line.
Item {
    id: common

    required property var model
    readonly property string degree: "\u00b0"
    readonly property string name: qsTr("Elevation cut-off, %1").arg(degree)
    readonly property var validator: DoubleValidator {
        bottom: -90
        top: 90
        notation: DoubleValidator.StandardNotation
        locale: "C"
    }
    readonly property string errorRange: qsTr("%1 must be in the range %2%4..%3%4").arg(name)
                                             .arg(validator.bottom).arg(validator.top).arg(degree)

    height: childrenRect.height

    CText.Subtitle {
        id: subtitle

        text: qsTr("Common")
    }

    CTextField.Param {
        id: elevation

        objectName: "elevation"
        anchors.top: subtitle.bottom
        width: common.width
        param: ({ name: common.name, value: common.model.elevationMask.value })
        valueValidator: common.validator

        onCheckValid: text => {
            const number = Number(text)
            if (text !== "" && text !== "-" && (!isFinite(number) || number < common.validator.bottom
                                               || number > common.validator.top))
                mainModel.error(common.errorRange)
        }
        onValid: {
            mainModel.error("")
            if (common.model.elevationMask.value !== param.value)
                common.model.elevationMask.value = param.value
        }
    }
}
