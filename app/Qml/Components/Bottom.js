.pragma library

// The height of an item whose children stand one under another: the bottom
// edge of its last child, 0 while there is none.

// The last child of `item` shown now (a hidden item shows none).
function lastShown(item) {
    const shown = item.visibleChildren
    return shown.length > 0 ? shown[shown.length - 1] : null
}

// The bottom edge of `child` in its parent, 0 for none.
function of(child) {
    return child ? child.y + child.height : 0
}
