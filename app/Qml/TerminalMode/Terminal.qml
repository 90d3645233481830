import QtQuick
import "../Components" as C
import "../Terminal" as VTerminal
import "Terminal" as TT

// The Terminal page of the terminal mode: the tool strip, the command line
// and the output area, which shares its width with the scatter-plot and
// tools side panels, and the side stack where the strip and the command
// line open their panels. While a panel is open the command line and the
// output are disabled and a click beside the panel closes it.
Item {
    id: control

    required property int page
    readonly property var modelMainToolbar: root.settingsModel.mainToolbar
    readonly property var modelTerminalMode: root.communicationModel.terminalModeModel
    readonly property var modelTerminal: modelTerminalMode.terminal
    readonly property var modelLogging: root.communicationModel.loggingModel

    anchors.fill: parent
    visible: modelMainToolbar.lastActivePage === page

    VTerminal.PageGroup {
        id: group

        readonly property bool landscape: root.landscape

        line: commandLine
        output: inputTextArea

        TT.Toolbar {
            id: toolBar

            anchors.top: parent.top
            anchors.left: parent.left
            stack: stack
            modelTerminal: control.modelTerminal
            modelLogging: control.modelLogging
            modelScripts: control.modelTerminalMode.scripts
            onClear: inputTextArea.clear()
        }

        Loader {
            id: commandLine

            readonly property bool mobilePortrait: root.mobilePortrait

            width: parent.width
            height: mobilePortrait ? 100 : 50
            anchors.top: toolBar.bottom
            anchors.topMargin: 2

            Component.onCompleted: {
                const source = mobilePortrait ? "qrc:/main/Qml/Android/TerminalMode/Terminal/CommandLine.qml"
                                              : "Terminal/CommandLine.qml"
                setSource(source, { "stack": stack, "modelTerminal": control.modelTerminal })
            }
        }

        VTerminal.InputTextArea {
            id: inputTextArea

            anchors.left: parent.left
            anchors.top: commandLine.bottom
            anchors.topMargin: 2
            anchors.bottom: parent.bottom
            anchors.right: scatterPlot.visible ? scatterPlot.left : (tools.visible ? tools.left : parent.right)
            anchors.rightMargin: scatterPlot.visible || tools.visible ? 2 : 0
            modelTerminal: control.modelTerminal
        }

        TT.ScatterPlot {
            id: scatterPlot

            width: tools.width
            height: inputTextArea.height
            anchors.top: inputTextArea.top
            anchors.right: tools.visible ? tools.left : parent.right
            anchors.rightMargin: tools.visible ? 2 : 0
            model: control.modelTerminal.scatterPlot
        }

        TT.Tools {
            id: tools

            width: parent.width * (group.landscape ? 0.3 : 0.7)
            height: inputTextArea.height
            anchors.top: inputTextArea.top
            anchors.right: parent.right
            page: control.page
            model: control.modelTerminal.tools
        }

        VTerminal.PanelStack {
            id: stack

            pageGroup: group
            pageToolBar: toolBar
            pageCommandLine: commandLine
            android: group.android
        }

        // Left of an open panel: a click only closes the panel.
        VTerminal.PanelCloser {
            anchors.left: parent.left
            anchors.right: stack.left
            anchors.top: parent.top
            height: parent.height
            panelStack: stack
        }

        VTerminal.ToolBarCloser {
            panelStack: stack
            toolBar: toolBar
        }
    }

    C.PageAction {
        model: control.modelTerminal
        page: control.page
    }
}
