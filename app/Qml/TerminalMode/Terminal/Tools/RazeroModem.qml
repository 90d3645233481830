import QtQuick
import "../../../Components" as C
import "../../../Components/Text" as CText
import "../../../RazeroModem/Tools/FwLoader" as FwLoader

// The modem section of the terminal-mode tools: the firmware upload and
// four raw modem commands, sent exactly as their texts below.
Item {
    id: control

    required property var model
    property bool expanded: model.expanded

    component Button: C.Button {
        required property string command

        width: additional.widthBtn
        height: additional.height
        anchors.left: parent.left
        anchors.leftMargin: additional.leftMargin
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

    Item {
        id: additional

        readonly property real leftMargin: 4
        readonly property real widthBtn: (width - 5 * leftMargin) / 4

        anchors.top: start.bottom
        anchors.topMargin: 15
        width: control.width
        height: 50

        Button {
            id: pluses

            text: "+++"
            command: "+++"
        }

        Button {
            id: restart

            anchors.left: pluses.right
            text: "restart"
            command: "ost,mdm,par:cfg,restart\r\n"
        }

        Button {
            id: symP

            anchors.left: restart.right
            text: "p"
            command: "p"
        }

        Button {
            id: run

            anchors.left: symP.right
            text: "run"
            command: "run\r\n"
        }
    }
}
