.pragma library

// Checks of a view after the window was made smaller, as a user drags it:
// every text and field below a view whole (content/Fit.js), and the name
// and the value of a row drawn apart.

// The box the glyphs of a text (or a field's whole box) take, in `into`'s
// coordinates.
function box(item, into, fit) {
    const own = fit.paintedBox(item)
    const at = item.parent.mapToItem(into, own.x, own.y)
    return { x: at.x, y: at.y, w: own.w, h: own.h }
}

// Whether the glyphs of `a` and `b` cover each other (more than a pixel
// and a half both ways).
function overlap(a, b, into, fit) {
    return fit.overlap(box(a, into, fit), box(b, into, fit))
}

// What is cut or crowded below `view`, one line each ("" for nothing).
function faults(view, fit) {
    return fit.faults(view, []).map(f => f.path + " \"" + f.text + "\": " + f.fault).join("\n")
}

// The text items below `item` that show `text`, visible.
function texts(item, text, find) {
    return find.all(item, o => o.text === text && ("truncated" in o) && o.visible)
}

// Leaves a shot of `item` in shrink-shots/ of the build folder, for review
// (none where the test runs elsewhere, without that folder).
function shot(test, item, name) {
    try {
        test.grabImage(item).save("shrink-shots/" + name.replace(/[^A-Za-z0-9_-]+/g, "_") + ".png")
    } catch (e) {
    }
}
