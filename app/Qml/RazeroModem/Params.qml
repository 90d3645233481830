import QtQuick
import "../Components" as C
import "../Components/Group" as CGroup

// The modem's parameters page: its readings, the parameter groups and the
// pending changes, side by side.
Item {
    id: paramsPage

    required property int page
    readonly property var modelRazeroModem: root.communicationModel.razeroModemModel
    readonly property var modelParams: modelRazeroModem.params
    readonly property real widthPanel: width / 3
    readonly property var margin: root.modelStyle.size.margin

    anchors.fill: parent
    anchors.margins: margin.def
    visible: root.settingsModel.mainToolbar.lastActivePage === page

    CGroup.Block {
        id: information

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: paramsPage.margin.def
        anchors.bottomMargin: anchors.topMargin
        width: paramsPage.widthPanel
        name: qsTr("Information")
        source: "qrc:/main/Qml/RazeroModem/Adc.qml"
        props: ({ "model": paramsPage.modelParams.adc })
    }

    CGroup.Block {
        id: parameters

        anchors.left: information.right
        anchors.leftMargin: paramsPage.margin.betweenGroups
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: paramsPage.margin.def
        anchors.bottomMargin: anchors.topMargin
        width: paramsPage.widthPanel
        name: qsTr("Parameters")
        source: "qrc:/main/Qml/RazeroModem/Params/Block.qml"
        props: ({ "page": paramsPage.page, "model": paramsPage.modelParams })
        dynamicHeight: false
    }

    CGroup.Block {
        anchors.left: parameters.right
        anchors.leftMargin: paramsPage.margin.betweenGroups
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: paramsPage.margin.def
        anchors.bottomMargin: anchors.topMargin
        name: qsTr("Changes")
        source: "qrc:/main/Qml/RazeroModem/Changes.qml"
        props: ({ "model": paramsPage.modelParams.changes })
        dynamicHeight: false
    }

    C.PageAction {
        page: paramsPage.page
        model: paramsPage.modelRazeroModem
    }
}
