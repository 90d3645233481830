import QtQuick
import Enums
import "../Components/Group" as CGroup
import "Messages" as VZavoMessages

// The receiver parameters page of a Zavo receiver: measurements, the
// messages the receiver outputs now and the parameter sections side by
// side. While the page is shown it asks the three models for fresh data and
// re-reads the current messages every 3 s, since the receiver switches some
// messages on by itself.
Item {
    id: control

    readonly property int page: Enums.LastActivePage.ReceiverParams
    readonly property var modelZavo: root.communicationModel.zavoModel
    readonly property var modelMessages: modelZavo.messages
    readonly property var modelMeas: modelZavo.meas
    readonly property var modelParameters: modelZavo.parameters
    readonly property var modelMainToolbar: root.settingsModel.mainToolbar
    readonly property var margin: root.modelStyle.size.margin

    anchors.fill: parent
    anchors.margins: margin.def
    visible: modelMainToolbar.lastActivePage === page

    VZavoMessages.Paging {
        id: paging

        page: control.page
        modelZavo: control.modelZavo
        shown: control.visible
    }

    CGroup.Column {
        id: meas

        width: control.width * 0.28
        anchors.left: parent.left
        name: qsTr("Measurements")
        source: "qrc:/main/Qml/Zavo/Messages/Meas.qml"
        props: ({ model: control.modelMeas })
    }

    CGroup.List {
        id: logging

        readonly property var timer: paging.timer

        width: control.width * 0.36
        anchors.left: meas.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.top: parent.top
        anchors.topMargin: control.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: control.margin.def
        name: qsTr("Current Messages")
        source: "qrc:/main/Qml/Zavo/Messages/Logging.qml"
        props: ({ model: control.modelMessages.logging })
    }

    CGroup.Column {
        id: parameters

        anchors.left: logging.right
        anchors.leftMargin: control.margin.betweenGroups
        anchors.right: parent.right
        name: qsTr("Parameters")
        source: "qrc:/main/Qml/Zavo/Messages/Parameters.qml"
        props: ({ page: control.page, modelZavo: control.modelZavo })
        dynamicHeight: false
    }
}
