.pragma library

// The first item below root (root included, depth first) for which
// predicate is true, or null.
function item(root, predicate) {
    if (!root)
        return null
    if (predicate(root))
        return root
    const kids = root.children || []
    for (let i = 0; i < kids.length; ++i) {
        const found = item(kids[i], predicate)
        if (found)
            return found
    }
    return null
}

// The first item below root that has a property of that name.
function having(root, name) {
    return item(root, o => (name in o))
}

// Every item below root for which predicate is true.
function all(root, predicate, found) {
    found = found || []
    if (!root)
        return found
    if (predicate(root))
        found.push(root)
    const kids = root.children || []
    for (let i = 0; i < kids.length; ++i)
        all(kids[i], predicate, found)
    return found
}

// The first non-visual object among an item's data with that object name.
function object(root, objectName) {
    const data = root.data || []
    for (let i = 0; i < data.length; ++i) {
        if (data[i] && data[i].objectName === objectName)
            return data[i]
    }
    return null
}
