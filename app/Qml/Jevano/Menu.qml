import QtQuick
import "../Components/Group" as CGroup
import "../Menu" as VMenu

// The menu page of a Jevano receiver: the receiver's option table beside
// the language and program panels, three columns of one width.
Item {
    id: menu

    required property int page
    readonly property var margin: root.modelStyle.size.margin
    readonly property real widthPanel: (width - 2 * margin.betweenGroups)
                                       / (children.length + block.children.length - 1)

    CGroup.Block {
        id: oaf

        objectName: "oaf"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: menu.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: menu.margin.def
        width: menu.widthPanel
        name: qsTr("Option Authorization File")
        source: "qrc:/main/Qml/Jevano/Menu/Oaf.qml"
        props: { "page": menu.page, "model": root.communicationModel.jevanoModel.oaf }
        dynamicHeight: false
    }

    VMenu.Block {
        id: block

        objectName: "block"
        anchors.left: oaf.right
        anchors.leftMargin: menu.margin.betweenGroups
        anchors.top: parent.top
        anchors.topMargin: menu.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: menu.margin.def
        width: 2 * menu.widthPanel
    }
}
