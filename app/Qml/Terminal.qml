import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import "Components" as C
import "Terminal" as T

// The command terminal of a connected device: the tool bar, the command line
// and the received data, with a side region on the right where the tool bar
// opens its panels. While a panel is open the command line and the output
// are disabled and a click beside the panel closes it.
Item {
    id: terminal

    required property int page
    readonly property var model: root.settingsModel.terminal
    readonly property var modelMainToolbar: root.settingsModel.mainToolbar

    anchors.fill: parent
    visible: modelMainToolbar.lastActivePage === page

    C.GroupBox {
        id: group

        function enableView(enable) {
            commandLine.enabled = enable
            inputTextArea.enabled = enable
        }

        anchors.fill: parent
        anchors.leftMargin: 1
        anchors.rightMargin: 1
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        Material.elevation: root.android ? 0 : 1
        padding: root.android ? 4 : 12
        topPadding: root.android ? 4 : Material.frameVerticalPadding
        bottomPadding: root.android ? 4 : Material.frameVerticalPadding

        T.Toolbar {
            id: toolBar

            anchors.top: parent.top
            modelTerminal: terminal.model
            stack: stack
            onClear: inputTextArea.clear()
        }

        T.CommandLine {
            id: commandLine

            anchors.top: toolBar.bottom
            anchors.topMargin: 2
            modelTerminal: terminal.model
            stack: stack
        }

        T.InputTextArea {
            id: inputTextArea

            width: parent.width
            anchors.top: commandLine.bottom
            anchors.topMargin: 2
            anchors.bottom: parent.bottom
            modelTerminal: terminal.model
        }

        T.PanelStack {
            id: stack

            pageGroup: group
            pageToolBar: toolBar
            pageCommandLine: commandLine
            android: root.android
        }

        // Left of an open panel: a click only closes the panel, except on
        // the command line's line-end selector.
        T.PanelCloser {
            anchors.left: parent.left
            anchors.right: stack.left
            y: 0
            height: parent.height
            panelStack: stack

            function passesClick(mouse) {
                const inContent = mapToItem(group.contentItem, mouse.x, mouse.y)
                const inLine = group.contentItem.mapToItem(commandLine, inContent.x, inContent.y)
                return commandLine.signContain ? !commandLine.signContain(inLine) : false
            }
        }

        // Above an open panel: the click always reaches the tool bar; it
        // closes the panel unless it lies on one of the panel buttons, which
        // decide for themselves.
        T.PanelCloser {
            anchors.left: stack.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: stack.top
            panelStack: stack

            function passesClick(mouse) {
                return true
            }

            function keepsPanel(mouse) {
                return toolBar.buttonsContain(mapToItem(group.contentItem, mouse.x, mouse.y))
            }
        }
    }

    C.PageAction {
        model: terminal.model
        page: terminal.page
    }
}
