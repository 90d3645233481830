import QtQuick
import settings.Model
import "../Components/Group" as CGroup
import "." as VMenu

// The two panels of the menu page side by side: the language choice and
// what the program tells about itself.
Item {
    id: block

    readonly property real widthPanel: width / children.length
    readonly property var margin: root.modelStyle.size.margin

    VMenu.Language {
        id: language

        width: block.widthPanel
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: block.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: block.margin.def
    }

    CGroup.Block {
        id: about

        anchors.left: language.right
        anchors.leftMargin: block.margin.betweenGroups
        anchors.right: parent.right
        anchors.top: language.top
        anchors.bottom: language.bottom
        name: qsTr("About Program")
        source: "qrc:/main/Qml/Menu/About.qml"
        props: { "model": SettingsModel.about, "modelTerminalMode": root.modelTerminalMode }
        dynamicHeight: false
    }
}
