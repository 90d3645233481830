import QtQuick
import Enums
import "../Components/Group" as CGroup
import "../Components/ConnectPage.js" as ConnectPage

// The receiver's tools: the scatter plot, the additional tools and the
// firmware loader side by side, each made when the page is first opened.
Item {
    id: view

    readonly property int page: Enums.LastActivePage.Tools
    readonly property var modelTools: root.communicationModel.razeroModel.tools
    readonly property var modelMainToolbar: root.settingsModel.mainToolbar
    readonly property real widthPanel: (width - 2 * margin.betweenGroups) / 3
    readonly property var margin: root.modelStyle.size.margin

    anchors.fill: parent
    anchors.margins: margin.def
    visible: modelMainToolbar.lastActivePage === view.page

    component Panel: CGroup.Column {
        deferred: true
    }

    Panel {
        id: scatterPlot

        anchors.left: parent.left
        width: view.widthPanel
        name: qsTr("Scatter Plot")
        source: "qrc:/main/Qml/Tools/ScatterPlot.qml"
        props: { "model": view.modelTools.scatterPlot }
        dynamicHeight: false
    }

    Panel {
        id: additional

        anchors.left: scatterPlot.right
        anchors.leftMargin: view.margin.betweenGroups
        width: view.widthPanel
        name: qsTr("Additional")
        source: "qrc:/main/Qml/Razero/Tools/Additional.qml"
        props: { "page": view.page, "model": view.modelTools }
        dynamicHeight: false
    }

    Panel {
        id: fwLoader

        anchors.left: additional.right
        anchors.leftMargin: view.margin.betweenGroups
        anchors.right: parent.right
        name: qsTr("Firmware Loader")
        source: "qrc:/main/Qml/Razero/Tools/FwLoader.qml"
        props: { "page": view.page, "model": view.modelTools.fwLoader }
        dynamicHeight: true

        Connections {
            target: view.modelTools.fwLoader

            function onResetReceiverOccured() {
                ConnectPage.show(view.modelMainToolbar)
            }

            function onError(v) {
                mainModel.error(v)
            }
        }
    }
}
