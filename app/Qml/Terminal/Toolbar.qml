import QtQuick
import QtQuick.Window
import "../Logging/Terminal" as LTerminal
import "Toolbar" as TToolbar
import "Toolbar/Panel.js" as Panel

// The terminal's tool bar: pause/play, clear and the logging controls on the
// left; the recent-commands, scripts and options panel buttons on the right,
// `recent` the leftmost of them. A page that lists its own recent commands
// and scripts, or shows its own options, sets `recentModel`, `scriptsModel`
// and `configSource`.
Rectangle {
    id: toolbar

    required property var modelTerminal
    required property var stack
    property var modelLogging: root.communicationModel.loggingModel
    property alias recentModel: recent.model
    property alias scriptsModel: script.model
    property alias configSource: config.source
    readonly property alias recent: recent
    readonly property var modelStyle: root.modelStyle
    readonly property var modelColor: modelStyle.color
    readonly property bool android: root.android
    readonly property bool androidOld: android && Screen.devicePixelRatio <= 2
    readonly property int marginHorAndroid: androidOld ? 4 : 6
    readonly property int marginHor: android ? marginHorAndroid : 10

    signal clear()

    // Whether a point of the tool bar lies on one of the panel buttons.
    function buttonsContain(point) {
        return Panel.buttonsContain(toolbar, [recent, config, script], point)
    }

    width: parent ? parent.width : 0
    height: modelStyle.size.height.pageToolbar - (androidOld ? 4 : 0)
    radius: 4
    color: enabled ? modelColor.general.tertiary : modelColor.disable.secondary

    TToolbar.ActionButton {
        id: action

        anchors.left: parent.left
        anchors.leftMargin: toolbar.marginHor
        modelTerminal: toolbar.modelTerminal
    }

    TToolbar.ClearButton {
        id: clear_

        anchors.left: action.right
        anchors.leftMargin: toolbar.marginHor
        onClicked: toolbar.clear()
    }

    LTerminal.Toolbar {
        id: logging

        anchors.left: clear_.right
        anchors.leftMargin: toolbar.android ? 0 : 3 * toolbar.marginHor
        height: toolbar.height
        model: toolbar.modelLogging
    }

    TToolbar.ConfigButton {
        id: config

        anchors.right: parent.right
        anchors.rightMargin: toolbar.marginHor
        model: toolbar.modelTerminal.config
        stack: toolbar.stack
    }

    TToolbar.ScriptsButton {
        id: script

        anchors.right: config.left
        anchors.rightMargin: toolbar.marginHor
        modelTerminal: toolbar.modelTerminal
        stack: toolbar.stack
    }

    TToolbar.RecentButton {
        id: recent

        anchors.right: script.left
        anchors.rightMargin: toolbar.marginHor
        modelRecent: toolbar.modelTerminal.recent
        stack: toolbar.stack
    }
}
