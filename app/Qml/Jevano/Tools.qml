import QtQuick
import Enums
import "../Components/Group" as CGroup

// The Jevano receiver's tools: the scatter plot and the additional tools
// side by side over two thirds of the page.
Item {
    id: view

    readonly property int page: Enums.LastActivePage.Tools
    readonly property var modelTools: root.communicationModel.jevanoModel.tools
    readonly property var modelMainToolbar: root.settingsModel.mainToolbar
    readonly property var margin: root.modelStyle.size.margin
    readonly property real widthPanel: (width - 2 * margin.betweenGroups) / 3

    anchors.fill: parent
    anchors.margins: margin.def
    visible: modelMainToolbar.lastActivePage === view.page

    component Panel: CGroup.Column {
        width: view.widthPanel
        dynamicHeight: false
    }

    Panel {
        id: scatterPlot

        objectName: "scatterPlot"
        anchors.left: parent.left
        name: qsTr("Scatter Plot")
        source: "qrc:/main/Qml/Tools/ScatterPlot.qml"
        props: { "model": view.modelTools.scatterPlot }
    }

    Panel {
        id: additional

        objectName: "additional"
        anchors.left: scatterPlot.right
        anchors.leftMargin: view.margin.betweenGroups
        name: qsTr("Additional")
        source: "qrc:/main/Qml/Jevano/Tools/Additional.qml"
        props: { "page": view.page, "model": view.modelTools }
    }
}
