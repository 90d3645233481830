import QtQuick
import "../../Components/ExpandedList" as CExpandedList
import "../../Components/Text" as CText
import "../../Components/Enum" as CEnum
import "../../Components/TextField" as CTextField
import "../../Components/Switch" as CSwitch

// The UHF radio of the modem. The frequencies are checked against the
// modem's bounds while they are typed; an edit becomes a pending change.
CExpandedList.Actions {
    id: panel

    required property var stack

    height: childrenRect.height + root.modelStyle.size.margin.bottomAfterEdit

    CText.Param {
        id: ser

        param: panel.model.ser
    }

    CText.Param {
        id: sRev

        anchors.top: ser.bottom
        param: panel.model.sRev
    }

    CEnum.Param {
        id: pwr

        anchors.top: sRev.bottom
        model: panel.model.pwr
        stack: panel.stack
    }

    CEnum.Param {
        id: mode

        anchors.top: pwr.bottom
        model: panel.model.mode
        stack: panel.stack
    }

    CEnum.Param {
        id: prt

        anchors.top: mode.bottom
        model: panel.model.prt
        stack: panel.stack
    }

    CEnum.Param {
        id: sbaud

        anchors.top: prt.bottom
        model: panel.model.sbaud
        stack: panel.stack
    }

    CEnum.Param {
        id: baud

        anchors.top: sbaud.bottom
        model: panel.model.baud
        stack: panel.stack
    }

    CTextField.Param {
        id: rx

        // A bound that is not a number (nothing read yet) bounds nothing.
        function bound(text, otherwise) {
            const value = Number(text)
            return text.trim().length === 0 || isNaN(value) ? otherwise : value
        }

        anchors.top: baud.bottom
        param: panel.model.rx
        valueValidator: DoubleValidator {
            locale: "en_US"
            bottom: rx.bound(flow.param.value, -Infinity)
            top: rx.bound(fupp.param.value, Infinity)
        }

        onCheckValid: function(text) {
            const value = Number(text)
            const top = valueValidator.top
            const bottom = valueValidator.bottom
            let message = ""
            if (value > top)
                message = qsTr("Frequency must be no greater than %1 MHz").arg(top)
            else if (value < bottom)
                message = qsTr("Frequency must be no less than %1 MHz").arg(bottom)
            mainModel.error(message)
        }
    }

    CTextField.Param {
        id: tx

        anchors.top: rx.bottom
        param: panel.model.tx
        valueValidator: rx.valueValidator

        onCheckValid: function(text) { rx.checkValid(text) }
    }

    CText.Param {
        id: flow

        anchors.top: tx.bottom
        param: panel.model.flow
    }

    CText.Param {
        id: fupp

        anchors.top: flow.bottom
        param: panel.model.fupp
    }

    CSwitch.Param {
        anchors.top: fupp.bottom
        param: panel.model.supply
    }
}
