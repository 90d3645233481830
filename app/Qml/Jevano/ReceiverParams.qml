import QtQuick
import "../Components/Group" as CGroup

// The receiver parameters page of a Jevano receiver: measurements over the
// data links, communication and survey parameters in three equal columns.
// The data link panel shows only while the receiver reports links; its
// table is loaded with the page, so its reading runs while it is hidden.
Item {
    id: receiverParams

    required property int page
    required property var modelJevano
    readonly property var margin: root.modelStyle.size.margin
    readonly property int marginIn: margin.betweenGroups
    readonly property int marginOut: margin.def
    readonly property real widthPanel: (width - 2 * marginIn) / 3
    readonly property var modelDataLink: modelJevano.dataLink

    anchors.fill: parent
    anchors.margins: marginOut
    visible: root.settingsModel.mainToolbar.lastActivePage === page

    CGroup.Block {
        id: meas

        x: 0
        width: receiverParams.widthPanel
        anchors.top: parent.top
        anchors.topMargin: receiverParams.marginOut
        anchors.bottom: dataLink.visible ? dataLink.top : parent.bottom
        anchors.bottomMargin: dataLink.visible ? receiverParams.marginIn : receiverParams.marginOut
        name: qsTr("Measurements")
        source: "qrc:/main/Qml/Jevano/ReceiverParams/Meas.qml"
        props: ({ page: receiverParams.page, model: receiverParams.modelJevano.meas })
    }

    CGroup.List {
        id: dataLink

        x: 0
        width: receiverParams.widthPanel
        height: 0.3 * (receiverParams.height - 1)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: receiverParams.marginOut
        visible: receiverParams.modelDataLink.count > 0
        name: qsTr("Data Link")
        source: "qrc:/main/Qml/Jevano/ReceiverParams/DataLink.qml"
        props: ({ page: receiverParams.page, model: receiverParams.modelDataLink })
    }

    CGroup.Block {
        id: communication

        width: receiverParams.widthPanel
        anchors.left: meas.right
        anchors.leftMargin: receiverParams.marginIn
        anchors.top: parent.top
        anchors.topMargin: receiverParams.marginOut
        anchors.bottom: parent.bottom
        anchors.bottomMargin: receiverParams.marginOut
        name: qsTr("Communication")
        source: "qrc:/main/Qml/Jevano/ReceiverParams/Communication.qml"
        props: ({ page: receiverParams.page, model: receiverParams.modelJevano.params.connectivity })
        dynamicHeight: false
    }

    CGroup.Block {
        id: survey

        anchors.left: communication.right
        anchors.leftMargin: receiverParams.marginIn
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: receiverParams.marginOut
        anchors.bottom: parent.bottom
        anchors.bottomMargin: receiverParams.marginOut
        name: qsTr("Survey")
        source: "qrc:/main/Qml/Jevano/ReceiverParams/Survey.qml"
        props: ({ page: receiverParams.page, model: receiverParams.modelJevano.params.survey })
        dynamicHeight: false
    }
}
