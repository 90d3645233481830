.pragma library

// The commit of a field that reports a finished edit (Accepted, Accepted2):
// `setValue()` when the text differs from `value`.
function ifChanged(field) {
    if (field.value !== field.text)
        field.setValue()
}

// A field hidden with its page keeps the focus: moving the focus later, on
// another page, finishes its edit once more, which commits nothing.
function onFinished(field) {
    if (field.visible)
        field.changeValue()
}

// A field keeps the focus when it is hidden (a page switch while typing):
// commit what it holds if the validator and mask accept it, else put the
// model's value back.
function onVisibility(field) {
    if (!field.activeFocus)
        return
    if (field.acceptableInput)
        field.changeValue()
    else
        field.text = field.value
}
