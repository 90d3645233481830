import QtQuick
import "../../../../Components/Text" as CText
import "../../../../Components/TextField" as CTextField

// The common raw data setting: the elevation cut-off. Only a number from
// -90 to 90 is written; anything else is named on the status line and the
// model's value comes back.
Item {
    id: common

    required property var model
    readonly property string degree: "\u00b0"
    readonly property string name: qsTr("Elevation cut-off, %1").arg(degree)
    readonly property int rangeBottom: -90
    readonly property int rangeTop: 90
    readonly property string errorRange: qsTr("%1 must be in the range %2%4..%3%4").arg(name).arg(rangeBottom)
                                                                              .arg(rangeTop).arg(degree)

    function inRange(text) {
        const number = Number(text)
        return text !== "" && isFinite(number) && number >= rangeBottom && number <= rangeTop
    }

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
        // Digits with one point; no comma, letter or second sign.
        valueValidator: RegularExpressionValidator {
            regularExpression: /-?\d{1,2}([.]\d{1,6})?/
        }

        onCheckValid: text => {
            if (text !== "" && text !== "-" && !common.inRange(text))
                mainModel.error(common.errorRange)
        }
        onValid: {
            if (!common.inRange(param.value)) {
                mainModel.error(common.errorRange)
                param.value = common.model.elevationMask.value
                outOfBounds()
                return
            }
            mainModel.error("")
            if (common.model.elevationMask.value !== param.value)
                common.model.elevationMask.value = param.value
        }
    }
}
