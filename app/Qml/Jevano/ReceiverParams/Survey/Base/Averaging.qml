import QtQuick
import "../../../../Components/Text" as CText
import "../../../../Components/TextField" as CTextField
import "../../../../Components/Switch" as CSwitch

// Averaging of the reference position: on or off, and its interval.
Item {
    id: averaging

    required property var model

    width: parent ? parent.width : 0
    height: interval.y + interval.height + root.modelStyle.size.margin.bottomAfterEdit

    CText.Subtitle {
        id: title

        text: qsTr("Reference Position Averaging")
    }

    CSwitch.Param {
        id: mode

        anchors.top: title.bottom
        width: averaging.width
        param: averaging.model.mode
    }

    CTextField.Param {
        id: interval

        anchors.top: mode.bottom
        width: averaging.width
        param: averaging.model.interval
    }
}
