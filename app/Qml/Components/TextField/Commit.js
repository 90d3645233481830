.pragma library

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
