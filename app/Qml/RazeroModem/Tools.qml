import QtQuick
import "." as RazeroModem
import "../Components/Group" as CGroup

// The modem's tools page: the firmware upload and the additional tools.
RazeroModem.Page {
    id: toolsPage

    readonly property var modelTerminal: root.communicationModel.terminalModeModel.terminal

    CGroup.Column {
        id: firmware

        anchors.left: parent.left
        width: toolsPage.widthPanel
        name: qsTr("Firmware")
        source: "qrc:/main/Qml/RazeroModem/Tools/FwLoader.qml"
        props: ({ "model": toolsPage.modelTerminal.tools.razeroModem })
    }

    CGroup.Column {
        anchors.left: firmware.right
        anchors.leftMargin: toolsPage.margin.betweenGroups
        width: toolsPage.widthPanel
        name: qsTr("Additional")
        source: "qrc:/main/Qml/RazeroModem/Tools/Additional.qml"
        props: ({ "page": toolsPage.page, "model": toolsPage.modelRazeroModem.tools })
        dynamicHeight: false
    }
}
