import QtQuick
import QtQuick.Controls.Material
import Enums
import "Components" as C
import "Satellites" as Satellites
import "Satellites/Family.js" as Family

// The satellites page: the family's satellite table on the left, the sky
// plot with its control panel on the right. The model polls the receiver
// while this page is the active one.
Item {
    id: satellites

    readonly property int page: Enums.LastActivePage.Satellites
    readonly property var modelSatellites: Family.model(root.settingsModel, root.communicationModel, root.mainModel)
    readonly property int marginBetweenGroups: root.modelStyle.size.margin.betweenGroups
    readonly property real widthPanel: (width - marginBetweenGroups) / 2

    anchors.fill: parent
    visible: root.settingsModel.mainToolbar.lastActivePage === page

    C.GroupBox {
        id: tablePanel

        width: satellites.widthPanel
        anchors.left: parent.left
        anchors.leftMargin: 1
        anchors.top: parent.top
        anchors.topMargin: 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        Material.elevation: root.android ? 0 : 1

        Loader {
            id: table

            objectName: "table"
            anchors.fill: parent

            Component.onCompleted: Family.loadTable(table, root.settingsModel, satellites.modelSatellites)
        }
    }

    C.GroupBox {
        anchors.left: tablePanel.right
        anchors.leftMargin: satellites.marginBetweenGroups
        anchors.right: parent.right
        anchors.rightMargin: 1
        anchors.top: parent.top
        anchors.topMargin: 2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        Material.elevation: root.android ? 0 : 1

        Satellites.Map {
            model: satellites.modelSatellites
            modelSystems: root.settingsModel.satSystems
        }
    }

    Satellites.Polling {
        model: satellites.modelSatellites
        page: satellites.page
    }
}
