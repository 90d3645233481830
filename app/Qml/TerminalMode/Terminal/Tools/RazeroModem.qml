import QtQuick
import "../../../Components/Button" as CButton
import "../../../Components/Text" as CText
import "../../../RazeroModem/Tools/FwLoader" as FwLoader

// The modem section of the terminal-mode tools: the firmware upload and
// four raw modem commands, sent exactly as their texts below.
Item {
    id: control

    required property var model
    property bool expanded: model.expanded

    component Button: CButton.RowButton {
        required property string command

        height: 50
        onClicked: mainModel.send(command)
    }

    height: childrenRect.height

    onExpandedChanged: {
        if (expanded !== model.expanded)
            model.expanded = expanded
    }

    CText.Subtitle {
        id: title

        text: qsTr("Firmware")
    }

    FwLoader.OpenFileButton {
        id: start

        anchors.top: title.bottom
        anchors.topMargin: 2
        anchors.horizontalCenter: parent.horizontalCenter
        width: control.width / 2
        model: control.model.fwLoader
    }

    CButton.Row {
        id: additional

        anchors.top: start.bottom
        anchors.topMargin: 15
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: 4

        Button {
            text: "+++"
            command: "+++"
        }

        Button {
            text: "restart"
            command: "ost,mdm,par:cfg,restart\r\n"
        }

        Button {
            text: "p"
            command: "p"
        }

        Button {
            text: "run"
            command: "run\r\n"
        }
    }
}
