import QtQuick
import "." as RazeroModem
import "../Components/Group" as CGroup

// The modem's parameters page: its readings, the parameter groups and the
// pending changes, side by side.
RazeroModem.Page {
    id: paramsPage

    readonly property var modelParams: modelRazeroModem.params

    CGroup.Column {
        id: information

        anchors.left: parent.left
        width: paramsPage.widthPanel
        name: qsTr("Information")
        source: "qrc:/main/Qml/RazeroModem/Adc.qml"
        props: ({ "model": paramsPage.modelParams.adc })
    }

    CGroup.Column {
        id: parameters

        anchors.left: information.right
        anchors.leftMargin: paramsPage.margin.betweenGroups
        width: paramsPage.widthPanel
        name: qsTr("Parameters")
        source: "qrc:/main/Qml/RazeroModem/Params/Block.qml"
        props: ({ "page": paramsPage.page, "model": paramsPage.modelParams })
        dynamicHeight: false
    }

    CGroup.Column {
        anchors.left: parameters.right
        anchors.leftMargin: paramsPage.margin.betweenGroups
        anchors.right: parent.right
        name: qsTr("Changes")
        source: "qrc:/main/Qml/RazeroModem/Changes.qml"
        props: ({ "model": paramsPage.modelParams.changes })
        dynamicHeight: false
    }
}
