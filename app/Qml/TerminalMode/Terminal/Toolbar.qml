import QtQuick
import QtQuick.Window
import "../../Components/Toolbar" as CToolbar
import "../../Terminal" as VTerminal

// The tool strip of the terminal-mode Terminal page: the terminal's tool bar
// (pause/play, clear and the logging buttons at the left; the Recent,
// Scripts and Config panel buttons at the right) over the mode's recent
// commands, scripts and options, with the scatter-plot and tools panel
// toggles left of Recent. On a screen that is not landscape a toggle that is
// clicked hides the other panel, so that at most one side panel is shown
// there.
VTerminal.Toolbar {
    id: control

    required property var modelScripts
    readonly property var modelTools: modelTerminal.tools
    readonly property var modelScatterPlot: modelTerminal.scatterPlot
    readonly property bool landscape: Screen.width > Screen.height

    component PageButton: CToolbar.PageButton {
        required property var model
        required property string imgName
        readonly property bool active: model.active
        readonly property url srcUnpressed: path("U")
        readonly property url srcPressed: path("A2")
        readonly property color colorEnable: active ? control.modelColor.general.secondary
                                                    : control.modelColor.general.tertiary
        readonly property color colorDisable: disableAsPressed ? control.modelColor.general.secondary
                                                               : control.modelColor.disable.secondary

        function path(tail) {
            return "qrc:/assets/%1%2.svg".arg(imgName).arg(tail)
        }

        srcUp: active ? srcPressed : srcUnpressed
        srcFocus: path("F")
        srcDisable: path("X")
        color: enabled ? colorEnable : colorDisable

        onClicked: model.active = !model.active
    }

    height: modelStyle.size.height.pageToolbar - (android || androidOld ? 7 : 0)
    recentModel: modelTerminal.recent
    scriptsModel: modelScripts
    configSource: "qrc:/main/Qml/TerminalMode/Terminal/Config/Block.qml"

    PageButton {
        id: scatterPlot

        anchors.right: tools.left
        anchors.rightMargin: control.marginHor
        model: control.modelScatterPlot
        imgName: "scatterPlot"

        onClicked: {
            if (!control.landscape)
                control.modelTools.active = false
        }
    }

    PageButton {
        id: tools

        anchors.right: control.recent.left
        anchors.rightMargin: (control.android ? 1 : 4) * control.marginHor
        model: control.modelTools
        imgName: "tools"

        onClicked: {
            if (!control.landscape)
                control.modelScatterPlot.active = false
        }
    }
}
