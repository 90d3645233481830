import QtQuick
import QtQuick.Controls.Material
import Enums
import "../Components" as C
import "../Components/Group" as CGroup
import "Logfiles" as VLogfiles

// The log files of a Jevano receiver, landscape: the stored files, the
// recording control, and in the right column the AFRM settings over the
// current records.
Item {
    id: logfiles

    readonly property int page: Enums.LastActivePage.Files
    readonly property var model: root.communicationModel.jevanoModel.logfile
    readonly property var margin: root.modelStyle.size.margin
    readonly property real widthColumn: width / 3.7

    anchors.fill: parent
    anchors.margins: margin.def
    visible: root.settingsModel.mainToolbar.lastActivePage === page

    component Panel: C.GroupBox {
        anchors.top: parent.top
        anchors.topMargin: logfiles.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: logfiles.margin.def
        Material.elevation: root.android ? 0 : 1
    }

    Panel {
        id: listPanel

        objectName: "listPanel"
        anchors.left: parent.left
        width: logfiles.width - 2 * (logfiles.widthColumn + logfiles.margin.betweenGroups)

        VLogfiles.ListPanel {
            model: logfiles.model
        }
    }

    Panel {
        id: controlPanel

        objectName: "controlPanel"
        anchors.left: listPanel.right
        anchors.leftMargin: logfiles.margin.betweenGroups
        width: logfiles.widthColumn

        VLogfiles.ControlPanel {
            page: logfiles.page
            model: logfiles.model
        }
    }

    CGroup.Block {
        id: afrm

        objectName: "afrm"
        anchors.left: controlPanel.right
        anchors.leftMargin: logfiles.margin.betweenGroups
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: logfiles.margin.def
        height: logfiles.height / 2
        name: qsTr("AFRM")
        source: "qrc:/main/Qml/Jevano/Logfiles/Afrm.qml"
        props: { "page": logfiles.page, "model": logfiles.model.file.afrmData }
    }

    CGroup.List {
        objectName: "currentRecords"
        anchors.left: afrm.left
        anchors.right: parent.right
        anchors.top: afrm.bottom
        anchors.topMargin: logfiles.margin.betweenGroups
        anchors.bottom: parent.bottom
        anchors.bottomMargin: logfiles.margin.def
        name: qsTr("Current Records")
        source: "qrc:/main/Qml/Jevano/Logfiles/Slots.qml"
        props: { "modelLogfile": logfiles.model }
    }

    C.PageAction {
        page: logfiles.page
        model: logfiles.model
    }
}
