import QtQuick
import QtQuick.Controls.Material
import Enums
import "../Components" as C
import "../Components/Group" as CGroup
import "Files" as VFiles

// The receiver's Files page, landscape: the file list, the file being
// recorded ("Current") and the recording settings ("Record Parameters")
// side by side. The page alone runs the paging of the whole file model.
Item {
    id: files

    readonly property int page: Enums.LastActivePage.Files
    readonly property var model: root.communicationModel.razeroModel.files
    readonly property var margin: root.modelStyle.size.margin

    anchors.fill: parent
    anchors.margins: margin.def
    visible: root.settingsModel.mainToolbar.lastActivePage === page

    C.GroupBox {
        id: list

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: files.margin.def
        anchors.bottom: parent.bottom
        anchors.bottomMargin: anchors.topMargin
        width: files.width - 2 * (current.width + files.margin.betweenGroups)
        Material.elevation: root.android ? 0 : 1

        VFiles.ListPanel {
            model: files.model.list
        }
    }

    CGroup.Block {
        id: current

        anchors.left: list.right
        anchors.leftMargin: files.margin.betweenGroups
        anchors.top: list.top
        anchors.bottom: list.bottom
        width: files.width / 3.7
        name: qsTr("Current")
        source: "qrc:/main/Qml/Razero/Files/Current.qml"
        props: { "model": files.model.current }
        dynamicHeight: false
    }

    CGroup.Block {
        id: session

        anchors.left: current.right
        anchors.leftMargin: files.margin.betweenGroups
        anchors.right: parent.right
        anchors.top: list.top
        anchors.bottom: list.bottom
        name: qsTr("Record Parameters")
        source: "qrc:/main/Qml/Razero/Files/Session.qml"
        props: { "model": files.model.session }
        dynamicHeight: false
    }

    C.PageAction {
        page: files.page
        model: files.model
    }
}
