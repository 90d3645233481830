import QtQuick
import QtQuick.Controls
import "../../Components" as C

// The communication panel of a Jevano receiver: the eight collapsible
// sections of the connectivity model. The panel is also the stack on which
// the sections push their choice pages and the NTRIP source table.
StackView {
    id: panel

    required property int page
    required property var model

    clip: true

    initialItem: C.ExpandedList {
        model: [
            { title: qsTr("Serial Port"),
              source: "qrc:/main/Qml/Jevano/ReceiverParams/Communication/SerialPort.qml",
              props: { page: panel.page, model: panel.model.serialPort, stack: panel } },
            { title: qsTr("USB"),
              source: "qrc:/main/Qml/Jevano/ReceiverParams/Communication/Usb.qml",
              props: { page: panel.page, model: panel.model.usb, stack: panel } },
            { title: qsTr("Bluetooth"),
              source: "qrc:/main/Qml/Jevano/ReceiverParams/Communication/Bluetooth.qml",
              props: { page: panel.page, model: panel.model.bluetooth, stack: panel } },
            { title: qsTr("TCP"),
              source: "qrc:/main/Qml/Jevano/ReceiverParams/Communication/Tcp.qml",
              props: { page: panel.page, model: panel.model.tcp, stack: panel } },
            { title: qsTr("LAN"),
              source: "qrc:/main/Qml/Jevano/ReceiverParams/Communication/Lan.qml",
              props: { page: panel.page, model: panel.model.lan } },
            { title: qsTr("WLAN"),
              source: "qrc:/main/Qml/Jevano/ReceiverParams/Communication/Wlan.qml",
              props: { page: panel.page, model: panel.model.wlan, stack: panel } },
            { title: qsTr("Server"),
              source: "qrc:/main/Qml/Jevano/ReceiverParams/Communication/Server.qml",
              props: { page: panel.page, model: panel.model.server, stack: panel } },
            { title: qsTr("Client"),
              source: "qrc:/main/Qml/Jevano/ReceiverParams/Communication/Client.qml",
              props: { page: panel.page, model: panel.model.client, stack: panel } }
        ]
    }

    C.PageAction {
        visible: false
        page: panel.page
        model: panel.model
    }
}
