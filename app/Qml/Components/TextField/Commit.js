.pragma library

// The commit of a field that reports a finished edit (Accepted, Accepted2).
// Such a field keeps what the user typed (`keepsTyped`): a value reported
// meanwhile waits until the typed text is committed or put back, and a
// text is committed once, so that a value the receiver refused is never
// written again unless the user types it again.

// `setValue()` when the text differs from `value`; either way the edit is
// over, before the value written is reported.
function ifChanged(field) {
    committed(field)
    if (field.value !== field.text)
        field.setValue()
}

// A text committed (`setValue()`, by the field or by its user) counts as
// shown from now on: the next value reported replaces it.
function committed(field) {
    field.shown = field.text
}

// Editing finished (Enter, or the focus left with text the validator
// accepts): what the user typed is committed. A field hidden with its page
// keeps the focus: moving the focus later, on another page, finishes its
// edit once more, which commits nothing.
function onFinished(field) {
    if (field.visible && field.typing)
        field.changeValue()
}

// A field keeps the focus when it is hidden (a page switch while typing):
// commit what the user typed if the validator and mask accept it, else put
// the model's value back.
function onVisibility(field) {
    if (!field.activeFocus || !field.typing)
        return
    if (field.acceptableInput)
        field.changeValue()
    else
        field.restore()
}
