import QtQuick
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

    T.PageGroup {
        id: group

        line: commandLine
        output: inputTextArea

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

        T.ToolBarCloser {
            panelStack: stack
            toolBar: toolBar
        }
    }

    C.PageAction {
        model: terminal.model
        page: terminal.page
    }
}
