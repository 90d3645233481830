.pragma library

// Removes the control characters U+0000-U+001F and U+007F from a user edit
// of `field`, keeping the cursor where the edit left it (at most at the new
// end).
function filter(field) {
    const filtered = field.text.replace(/[\u0000-\u001f\u007f]/g, "")
    if (filtered === field.text)
        return
    const position = field.cursorPosition
    field.text = filtered
    field.cursorPosition = Math.min(position, filtered.length)
}

// The filled container of the style, where it has one, takes the field's
// background colour once (a plain assignment, not a binding).
function fill(field, color) {
    for (let i = 0; i < field.children.length; ++i) {
        const child = field.children[i]
        if (child && ("fillColor" in child))
            child.fillColor = color
    }
}

// The value the model reports (`field.value` unless given), also one that
// repeats the last: the field shows it, unless the user's own text stands.
// During an edit it waits, the latest in place of the one before, so that
// nothing but the user moves the text, the caret or the selection.
function show(field, reported) {
    const value = reported === undefined ? field.value : reported
    if (field.editing) {
        field.held = true
        field.heldValue = value
        return
    }
    if (field.typing)
        return
    field.text = value
    field.shown = field.text
}

// The user's first act in a field that keeps what is typed (the focus, a
// press, a key, a selection) starts an edit; a field that has the focus
// after a commit starts the next one at the next act.
function begin(field) {
    if (field.keepsTyped)
        field.editing = true
}

// The edit is over, committed or left: the value reported during it shows
// now, unless the commit wrote, whose outcome is reported next. What the
// user typed and did not commit still stands.
function end(field, wrote) {
    const held = field.held
    field.editing = false
    field.held = false
    if (held && !wrote)
        show(field, field.heldValue)
}

// The value over whatever the field holds, the user's text too; an edit
// under way goes on.
function restore(field) {
    field.text = field.value
    field.shown = field.text
}
