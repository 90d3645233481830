import QtQuick
import "Map" as Map

// The sky plot of the tracked satellites above its control panel (system
// switches and the elevation mask).
Item {
    id: view

    required property var model
    required property var modelSystems

    anchors.fill: parent

    Map.SkyPlot {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: controlPanel.top
        model: view.model
    }

    Map.ControlPanel {
        id: controlPanel

        readonly property bool zavo: root.settingsModel.isZavo()
        readonly property var defaultValidator: IntValidator {
            bottom: -1
            top: 90
        }
        readonly property var zavoValidator: DoubleValidator {
            bottom: -90
            top: 90
        }

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: view.model
        modelSystems: view.modelSystems
        nameElMask: zavo ? qsTr("Elevation cut-off") : qsTr("Elevation Mask")
        validatorElMask: zavo ? zavoValidator : defaultValidator
        errorElMask: qsTr("%1 must be in the range %2%4..%3%4").arg(nameElMask).arg(validatorElMask.bottom)
                                                                .arg(validatorElMask.top).arg(degree)
    }
}
