.pragma library

// A dialog that disables the window's content (its `parent`) while it is
// shown keeps the state in its `locking` property. The content is enabled
// again when the dialog is hidden and also when it is destroyed while shown
// (the view set that made it dropped on a disconnection), so that the window
// never stays disabled after its dialog has gone.
function hold(dialog, on) {
    if (dialog.locking === on)
        return
    dialog.locking = on
    if (dialog.parent)
        dialog.parent.enabled = !on
}
