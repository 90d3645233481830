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

// `toggle()` for a titled panel: the page block named by `title()` over the
// view `block.source` with `block.props` (and any further page block
// property of `block`), told from another panel by its name. The name is
// bound to `title()`, so that it follows a language switch.
function toggleBlock(stack, title, block) {
    const name = title()
    toggle(stack, page => page.name === name, () => stack.push("qrc:/main/Qml/Components/Group/PageBlock.qml",
                                                               Object.assign({ name: Qt.binding(title), stack: stack },
                                                                             block)))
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
