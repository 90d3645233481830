import QtQuick
import QtQuick.Window
import "../../Components/Toolbar" as CToolbar
import "../../Logging/Terminal" as LTerminal
import "../../Terminal/Toolbar" as TToolbar
import "../../Terminal/Toolbar/Panel.js" as Panel

// The tool strip of the terminal-mode Terminal page: pause/play, clear and
// the logging buttons at the left; the scatter-plot and tools panel toggles
// and the Recent, Scripts and Config panel buttons at the right. On a screen
// that is not landscape a toggle that is clicked hides the other panel, so
// that at most one side panel is shown there.
Rectangle {
    id: control

    required property var stack
    required property var modelTerminal
    required property var modelLogging
    required property var modelScripts
    readonly property var modelStyle: root.modelStyle
    readonly property var modelColor: modelStyle.color
    readonly property var modelTools: modelTerminal.tools
    readonly property var modelScatterPlot: modelTerminal.scatterPlot
    readonly property bool android: root.android
    readonly property bool androidOld: android && Screen.devicePixelRatio <= 2
    readonly property int marginHorAndroid: androidOld ? 4 : 6
    readonly property int marginHor: android ? marginHorAndroid : 10
    readonly property bool landscape: Screen.width > Screen.height

    signal clear()

    // Whether a point of the strip lies on the Recent, Config or Scripts
    // button, which open and close their panels themselves.
    function buttonsContain(point) {
        return Panel.buttonsContain(control, [recent, config, script], point)
    }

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

    width: parent ? parent.width : 0
    height: modelStyle.size.height.pageToolbar - (android || androidOld ? 7 : 0)
    radius: 4
    color: enabled ? modelColor.general.tertiary : modelColor.disable.secondary

    TToolbar.ActionButton {
        id: action

        anchors.left: parent.left
        anchors.leftMargin: control.marginHor
        modelTerminal: control.modelTerminal
    }

    TToolbar.ClearButton {
        id: clear_

        anchors.left: action.right
        anchors.leftMargin: action.anchors.leftMargin
        onClicked: control.clear()
    }

    LTerminal.Toolbar {
        id: logging

        anchors.left: clear_.right
        anchors.leftMargin: control.android ? 0 : 3 * action.anchors.leftMargin
        height: control.height
        model: control.modelLogging
    }

    PageButton {
        id: scatterPlot

        anchors.right: tools.left
        anchors.rightMargin: action.anchors.leftMargin
        model: control.modelScatterPlot
        imgName: "scatterPlot"

        onClicked: {
            if (!control.landscape)
                control.modelTools.active = false
        }
    }

    PageButton {
        id: tools

        anchors.right: recent.left
        anchors.rightMargin: (control.android ? 1 : 4) * action.anchors.leftMargin
        model: control.modelTools
        imgName: "tools"

        onClicked: {
            if (!control.landscape)
                control.modelScatterPlot.active = false
        }
    }

    TToolbar.RecentButton {
        id: recent

        anchors.right: script.left
        anchors.rightMargin: action.anchors.leftMargin
        modelRecent: control.modelTerminal.recent
        model: modelRecent
        stack: control.stack
    }

    TToolbar.ScriptsButton {
        id: script

        anchors.right: config.left
        anchors.rightMargin: action.anchors.leftMargin
        modelTerminal: control.modelTerminal
        model: control.modelScripts
        stack: control.stack
    }

    TToolbar.ConfigButton {
        id: config

        anchors.right: parent.right
        anchors.rightMargin: action.anchors.leftMargin
        model: control.modelTerminal.config
        stack: control.stack
        source: "qrc:/main/Qml/TerminalMode/Terminal/Config/Block.qml"
    }
}
