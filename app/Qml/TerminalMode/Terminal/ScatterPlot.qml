import QtQuick
import QtQuick.Controls.Material
import "../../Components" as C
import "../../Tools" as VTools

// The scatter-plot side panel of the terminal mode, shown while its model
// is active. Hiding it stops nothing; when it goes, a running scatter plot
// is stopped and cleared.
Rectangle {
    id: control

    required property var model
    readonly property var modelOrigin: model.origin

    visible: model.active
    clip: true
    radius: 4
    border.width: 1
    border.color: Material.frameColor

    C.Title {
        id: title

        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: 4
        height: 35
        name: qsTr("Scatter Plot")
    }

    VTools.ScatterPlot {
        id: origin

        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: anchors.leftMargin
        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        model: control.modelOrigin

        Component.onDestruction: {
            if (origin.model.active) {
                origin.model.stop()
                origin.model.clear()
            }
        }
    }
}
