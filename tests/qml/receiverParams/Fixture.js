.pragma library

// Helpers of the receiver parameters page tests: finding sections, fields
// and rows in the live page and reading the wire.

// The root item of the section whose model is `model`.
function section(page, model, find) {
    return find.item(page, o => o.model === model && ("expanded" in o) && ("page" in o))
}

// The title bar of the section titled `title`.
function titleBar(page, title, find) {
    return find.item(page, o => o.name === title && ("expanded" in o) && !("page" in o))
}

// The commit-on-finish text fields below `item`, top to bottom.
function fields(item, find) {
    return find.all(item, o => ("passwordEye" in o) && ("value" in o)).sort((a, b) => {
        const pa = a.mapToItem(null, 0, 0)
        const pb = b.mapToItem(null, 0, 0)
        return pa.y - pb.y
    })
}

// The visible text items below `item` that show exactly `text`.
function texts(item, text, find) {
    return find.all(item, o => o.text === text && ("fontShift" in o) && o.visible)
}
