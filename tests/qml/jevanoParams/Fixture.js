.pragma library

// Helpers of the Jevano receiver parameters tests.

// The visible texts below `item` that show exactly `text`.
function texts(item, text, find) {
    return find.all(item, o => o.text === text && ("fontShift" in o) && o.visible)
}

// The commit-on-finish fields below `item`, top to bottom.
function fields(item, find) {
    return find.all(item, o => ("passwordEye" in o) && ("value" in o) && ("setValue" in o)).sort((a, b) => {
        const pa = a.mapToItem(null, 0, 0)
        const pb = b.mapToItem(null, 0, 0)
        return pa.y !== pb.y ? pa.y - pb.y : pa.x - pb.x
    })
}

// The section view below `item` whose model is `model`.
function section(item, model, find) {
    return find.item(item, o => o.model === model && ("expanded" in o) && ("page" in o))
}

// Every call of `calls` that starts with `prefix`.
function only(calls, prefix) {
    return calls.filter(call => call.startsWith(prefix))
}

// A QML list as an array.
function items(list) {
    const array = []
    for (let i = 0; i < list.length; ++i)
        array.push(list[i])
    return array
}

// The parameter rows below `item` (text, edit, switch and choice rows) with
// the member each one shows, top to bottom.
function rows(item, find) {
    return find.all(item, o => ("param" in o) || (("stack" in o) && ("widthName" in o) && ("model" in o)))
        .map(o => ({ row: o, member: ("param" in o) ? o.param : o.model, y: o.mapToItem(item, 0, 0).y }))
        .sort((a, b) => a.y - b.y)
}
