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
function show(field, reported) {
    if (field.typing)
        return
    field.text = reported === undefined ? field.value : reported
    field.shown = field.text
}

// The value over whatever the field holds, the user's text too.
function restore(field) {
    field.text = field.value
    field.shown = field.text
}
