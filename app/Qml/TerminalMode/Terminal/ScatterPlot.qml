import QtQuick
import "." as TT
import "../../Tools" as VTools

// The scatter-plot side panel of the terminal mode, shown while its model
// is active. Hiding it stops nothing; when it goes, a running scatter plot
// is stopped and cleared.
TT.SidePanel {
    id: control

    readonly property var modelOrigin: model.origin

    titleText: qsTr("Scatter Plot")

    VTools.ScatterPlot {
        id: origin

        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: anchors.leftMargin
        anchors.top: control.titleLine.bottom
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
