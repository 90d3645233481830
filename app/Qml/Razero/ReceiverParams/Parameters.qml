import QtQuick
import QtQuick.Controls
import "../../Components" as C

// The parameters panel: the twelve parameter sections as collapsible
// sections. Choice pages, the message set and the Wi-Fi networks are pushed
// onto this stack over the list. When the page is left, the expanded status
// sections stop polling also if their views were dropped by the list.
StackView {
    id: params

    required property int page
    required property var model
    readonly property var modelMainToolbar: root.settingsModel.mainToolbar

    clip: true

    initialItem: C.ExpandedList {
        model: [
            { title: qsTr("Messages"),
              source: "qrc:/main/Qml/Razero/ReceiverParams/Parameters/Messages.qml",
              props: { page: params.page, model: params.model.messages, stack: params } },
            { title: qsTr("Reference Station"),
              source: "qrc:/main/Qml/Razero/ReceiverParams/Parameters/RefStation.qml",
              props: { page: params.page, model: params.model.refStation, stack: params } },
            { title: qsTr("Rover"),
              source: "qrc:/main/Qml/Razero/ReceiverParams/Parameters/Rover.qml",
              props: { page: params.page, model: params.model.rover, stack: params } },
            { title: qsTr("Ethernet"),
              source: "qrc:/main/Qml/Razero/ReceiverParams/Parameters/Ethernet.qml",
              props: { page: params.page, model: params.model.ethernet, stack: params } },
            { title: qsTr("WiFi"),
              source: "qrc:/main/Qml/Razero/ReceiverParams/Parameters/Wifi.qml",
              props: { page: params.page, model: params.model.wifi, stack: params } },
            { title: qsTr("Bluetooth"),
              source: "qrc:/main/Qml/Razero/ReceiverParams/Parameters/Bluetooth.qml",
              props: { page: params.page, model: params.model.bluetooth } },
            { title: qsTr("Serial Port"),
              source: "qrc:/main/Qml/Razero/ReceiverParams/Parameters/List.qml",
              props: { page: params.page, model: params.model.serialPort,
                       listModel: params.model.serialPort.ports, title: qsTr("Ports") } },
            { title: qsTr("Tcp"),
              source: "qrc:/main/Qml/Razero/ReceiverParams/Parameters/Tcp.qml",
              props: { page: params.page, model: params.model.tcp,
                       listModel: params.model.tcp.ports, title: qsTr("Ports") } },
            { title: qsTr("Satellites"),
              source: "qrc:/main/Qml/Razero/ReceiverParams/Parameters/List.qml",
              props: { page: params.page, model: params.model.satellites,
                       listModel: params.model.satellites.rtm, title: qsTr("RTCM MSM Mask") } },
            { title: qsTr("Battery"),
              source: "qrc:/main/Qml/Razero/ReceiverParams/Parameters/Battery.qml",
              props: { page: params.page, model: params.model.battery } },
            { title: qsTr("Antenna"),
              source: "qrc:/main/Qml/Razero/ReceiverParams/Parameters/Antenna.qml",
              props: { page: params.page, model: params.model.antenna } },
            { title: qsTr("LED"),
              source: "qrc:/main/Qml/Razero/ReceiverParams/Parameters/Led.qml",
              props: { page: params.page, model: params.model.led, stack: params } }
        ]
    }

    Connections {
        target: params.modelMainToolbar

        function onLastActivePageChanged() {
            if (!mainModel.isConnected() || !params.modelMainToolbar.isPreviousPage(params.page))
                return
            const status = [params.model.battery, params.model.tcp, params.model.bluetooth,
                            params.model.wifi, params.model.ethernet]
            for (const model of status) {
                if (model.expanded)
                    model.idle()
            }
        }
    }
}
