import QtQuick
import Enums
import "../Components/Group" as CGroup

// The receiver parameters page: measurements, message outputs per port and
// the parameter sections side by side, a third of the width each, each
// made when the page is first opened.
Item {
    id: receiverParams

    readonly property int page: Enums.LastActivePage.ReceiverParams
    readonly property var modelReceiver: root.communicationModel.razeroModel
    readonly property var margin: root.modelStyle.size.margin
    readonly property real widthPanel: width / 3

    anchors.fill: parent
    anchors.margins: margin.def
    visible: root.settingsModel.mainToolbar.lastActivePage === page

    CGroup.Block {
        id: meas

        x: 0
        width: receiverParams.widthPanel
        anchors.top: parent.top
        anchors.topMargin: receiverParams.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: receiverParams.margin.def
        name: qsTr("Measurements")
        source: "qrc:/main/Qml/Razero/ReceiverParams/Meas.qml"
        props: ({ page: receiverParams.page, model: receiverParams.modelReceiver.meas })
        dynamicHeight: false
        deferred: true
    }

    CGroup.List {
        id: ports

        width: receiverParams.widthPanel
        anchors.left: meas.right
        anchors.leftMargin: receiverParams.margin.betweenGroups
        anchors.top: parent.top
        anchors.topMargin: receiverParams.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: receiverParams.margin.def
        name: qsTr("Ports")
        source: "qrc:/main/Qml/Razero/ReceiverParams/Ports.qml"
        props: ({ page: receiverParams.page, model: receiverParams.modelReceiver.ports })
        deferred: true
    }

    CGroup.Block {
        id: params

        anchors.left: ports.right
        anchors.leftMargin: receiverParams.margin.betweenGroups
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: receiverParams.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: receiverParams.margin.def
        name: qsTr("Parameters")
        source: "qrc:/main/Qml/Razero/ReceiverParams/Parameters.qml"
        props: ({ page: receiverParams.page, model: receiverParams.modelReceiver.params })
        dynamicHeight: false
        deferred: true
    }
}
