import QtQuick

// A click area beside the open panel of `panelStack`: while a panel is
// open, a click closes it unless `keepsPanel(mouse)` holds (the click lies
// on a control that decides itself), and goes on to what lies beneath when
// `passesClick(mouse)` holds. Both take the click in this area's
// coordinates; a user maps it to the item it asks.
MouseArea {
    required property var panelStack

    function passesClick(mouse) {
        return false
    }

    function keepsPanel(mouse) {
        return false
    }

    enabled: panelStack.depth > 1
    propagateComposedEvents: true

    onClicked: (mouse) => {
        mouse.accepted = !passesClick(mouse)
        if (!keepsPanel(mouse))
            panelStack.pop()
    }
}
