import QtQuick
import "../../Components/Text" as CText

// The About rows: version and date of the program.
Item {
    id: delegate

    required property var model
    required property var modelTerminalMode
    required property var stack

    height: childrenRect.height

    CText.Param {
        id: version

        width: delegate.width
        param: { "name": qsTr("Version"), "value": delegate.model.version }
        widthValue: width / 2
    }

    CText.Param {
        id: date_

        anchors.top: version.bottom
        width: delegate.width
        param: { "name": qsTr("Date"), "value": delegate.model.date }
        widthValue: version.widthValue
    }
}
