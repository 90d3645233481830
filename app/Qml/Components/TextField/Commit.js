.pragma library

// The commit of a field that reports a finished edit (Accepted, Accepted2).
// Such a field keeps what the user typed (`keepsTyped`): a value reported
// meanwhile waits until the edit ends and shows then unless the user's text
// still stands, and a text is committed once, so that a value the receiver
// refused is never written again unless the user types it again.

// `setValue()` when the text differs from `value`; either way the edit is
// over, before the value written is reported. A commit that writes nothing
// shows the value reported during the edit.
function ifChanged(field) {
    const writes = field.value !== field.text
    field.shown = field.text
    field.endEdit(writes)
    if (writes)
        field.setValue()
}

// A text committed (`setValue()`, by the field or by its user) counts as
// shown from now on: the next value reported replaces it.
function committed(field) {
    field.shown = field.text
    field.endEdit(true)
}

// Editing finished (Enter, or the focus left with text the validator
// accepts): what the user typed is committed; with nothing typed the edit
// just ends. A field hidden with its page keeps the focus: moving the focus
// later, on another page, finishes its edit once more, which commits
// nothing.
function onFinished(field) {
    if (field.visible && field.typing)
        field.changeValue()
    else
        field.endEdit(false)
}

// A field keeps the focus when it is hidden (a page switch while typing):
// commit what the user typed if the validator and mask accept it, else put
// the model's value back. Hidden, the field is left: its edit is over.
function onVisibility(field) {
    if (!field.activeFocus)
        return
    if (field.typing) {
        if (field.acceptableInput)
            field.changeValue()
        else
            field.restore()
    }
    if (!field.visible)
        field.endEdit(false)
}
