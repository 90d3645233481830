import QtQuick
import "." as T

// The click area above an open panel of a terminal page, over the tool bar:
// the click always reaches the tool bar; it closes the panel unless it lies
// on one of the tool bar's panel buttons, which decide for themselves.
T.PanelCloser {
    required property Item toolBar

    function passesClick(mouse) {
        return true
    }

    function keepsPanel(mouse) {
        return toolBar.buttonsContain(mapToItem(toolBar, mouse.x, mouse.y))
    }

    anchors.left: panelStack.left
    anchors.right: parent.right
    anchors.top: parent.top
    anchors.bottom: panelStack.top
}
