import QtQuick
import "../../Components/Text" as CText
import "../../Components/Switch" as CSwitch

// The About rows: version and date of the program, and under "Additionally"
// the switch of the terminal mode, which the next connection obeys.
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

    CText.Cell {
        id: additionally

        anchors.top: date_.bottom
        anchors.verticalCenter: undefined
        width: delegate.width
        text: qsTr("Additionally")
        color: root.modelStyle.color.general.tertiary
        font.bold: true
    }

    CSwitch.Param {
        id: terminal

        anchors.top: additionally.bottom
        width: delegate.width
        param: terminalParam
    }

    QtObject {
        id: terminalParam

        readonly property string name: qsTr("Terminal")
        // Written by the switch row; a change made elsewhere comes back.
        property bool value

        onValueChanged: {
            if (value !== delegate.model.terminalMode)
                delegate.model.terminalMode = value
        }
    }

    Binding {
        target: terminalParam
        property: "value"
        value: delegate.model.terminalMode
    }
}
