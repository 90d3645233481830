import QtQuick
import "../../Components/ExpandedList" as CExpandedList
import "../../Components/Enum" as CEnum
import "../../Components/TextField" as CTextField

// The Bluetooth bridge of the modem. Its device name is shown in clear (the
// modem broadcasts it); its PIN is kept hidden unless the user shows it.
CExpandedList.Actions {
    id: panel

    required property var stack

    height: childrenRect.height + root.modelStyle.size.margin.bottomAfterEdit

    CEnum.Param {
        id: mode

        model: panel.model.mode
        stack: panel.stack
    }

    CTextField.Param {
        id: passPhrase

        anchors.top: mode.bottom
        param: panel.model.passPhrase
        widthValue: width * 0.5
    }

    CTextField.Param {
        id: pin

        anchors.top: passPhrase.bottom
        param: panel.model.pin
        passwordMode: true
    }

    CTextField.Param {
        anchors.top: pin.bottom
        param: panel.model.destName
        widthValue: width * 0.5
    }
}
