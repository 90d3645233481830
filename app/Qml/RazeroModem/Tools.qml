import QtQuick
import "../Components" as C
import "../Components/Group" as CGroup

// The modem's tools page: the firmware upload and the additional tools.
Item {
    id: toolsPage

    required property int page
    readonly property var modelRazeroModem: root.communicationModel.razeroModemModel
    readonly property var modelTerminal: root.communicationModel.terminalModeModel.terminal
    readonly property real widthPanel: width / 3
    readonly property var margin: root.modelStyle.size.margin

    anchors.fill: parent
    anchors.margins: margin.def
    visible: root.settingsModel.mainToolbar.lastActivePage === page

    CGroup.Block {
        id: firmware

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: toolsPage.margin.def
        anchors.bottomMargin: anchors.topMargin
        width: toolsPage.widthPanel
        name: qsTr("Firmware")
        source: "qrc:/main/Qml/RazeroModem/Tools/FwLoader.qml"
        props: ({ "model": toolsPage.modelTerminal.tools.razeroModem })
    }

    CGroup.Block {
        anchors.left: firmware.right
        anchors.leftMargin: toolsPage.margin.betweenGroups
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: toolsPage.margin.def
        anchors.bottomMargin: anchors.topMargin
        width: toolsPage.widthPanel
        name: qsTr("Additional")
        source: "qrc:/main/Qml/RazeroModem/Tools/Additional.qml"
        props: ({ "page": toolsPage.page, "model": toolsPage.modelRazeroModem.tools })
        dynamicHeight: false
    }

    C.PageAction {
        page: toolsPage.page
        model: toolsPage.modelRazeroModem
    }
}
