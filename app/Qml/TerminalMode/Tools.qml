import QtQuick
import Enums
import "../Components/Group" as CGroup

// The terminal-mode Tools page: the NMEA solution in the first third.
Item {
    id: control

    readonly property int page: Enums.LastActivePage.Tools
    readonly property var modelMeas: root.communicationModel.terminalModeModel.meas
    readonly property var modelMainToolbar: root.settingsModel.mainToolbar
    readonly property var margin: root.modelStyle.size.margin
    readonly property real widthPanel: (width - 2 * margin.betweenGroups) / 3

    anchors.fill: parent
    anchors.margins: margin.def
    visible: modelMainToolbar.lastActivePage === page

    CGroup.Block {
        id: meas

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: control.margin.def
        anchors.bottomMargin: control.margin.def
        width: control.widthPanel
        name: "Nmea"
        source: "qrc:/main/Qml/TerminalMode/Nmea/Meas.qml"
        props: { "page": control.page, "model": control.modelMeas }
    }
}
