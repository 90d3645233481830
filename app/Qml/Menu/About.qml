import QtQuick
import QtQuick.Controls
import "About" as VAbout

// The content of the About panel: the rows of the program's version and
// date, on a stack so that pages can be pushed over them.
StackView {
    id: stack

    required property var model
    required property var modelTerminalMode

    height: childrenRect.height
    clip: true

    initialItem: VAbout.Delegate {
        model: stack.model
        modelTerminalMode: stack.modelTerminalMode
        stack: stack
    }
}
