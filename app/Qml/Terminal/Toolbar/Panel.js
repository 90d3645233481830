.pragma library

// The panels of the terminal's tool bar open on one stack over the
// terminal: a button's click opens its panel, a second click closes it, a
// click while another panel is open replaces that panel. `isOwn(page)`
// tells the button's own panel from another; `open()` pushes it.
function toggle(stack, isOwn, open) {
    if (stack.depth > 1) {
        const close = isOwn(stack.currentItem)
        stack.pop()
        if (close)
            return
    }
    open()
}

// Whether `point` of the tool bar `bar` lies on one of its panel `buttons`,
// which open and close their panels themselves.
function buttonsContain(bar, buttons, point) {
    for (let i = 0; i < buttons.length; ++i) {
        if (buttons[i].contains(bar.mapToItem(buttons[i], point.x, point.y)))
            return true
    }
    return false
}
