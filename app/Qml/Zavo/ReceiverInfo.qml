import QtQuick
import "../Components/Text" as CText

// The identification of a Zavo receiver: type, model, serial number and the
// hardware, software and boot versions, as the model names them.
Item {
    id: control

    required property var model

    height: childrenRect.height

    CText.Param_eq {
        id: type

        anchors.top: parent.top
        param: control.model.type
    }

    CText.Param_eq {
        id: mdl

        anchors.top: type.bottom
        param: control.model.model
    }

    CText.Param_eq {
        id: ser

        anchors.top: mdl.bottom
        param: control.model.serial
    }

    CText.Param_eq {
        id: hard

        anchors.top: ser.bottom
        param: control.model.hardware
    }

    CText.Param_eq {
        id: soft

        anchors.top: hard.bottom
        param: control.model.software
    }

    CText.Param_eq {
        id: boot

        anchors.top: soft.bottom
        param: control.model.boot
    }
}
