.pragma library

// Waiting for a view to stop moving before a click lands on it: a section
// that opens, a list row that grows with a short animation, a list that lays
// out its rows. A click at a place that is still moving reaches whatever
// stands there at that moment (the next section's title bar below a row that
// is still growing), and a fixed pause is too short on a loaded machine.

// Where `item` stands in the window and how large it and the items it sits
// in are (a list's content item as large as its content): changes while any
// of them moves or grows.
function geometry(item) {
    const parts = []
    for (let p = item; p; p = p.parent) {
        const at = p.mapToItem(null, 0, 0)
        parts.push(at.x + "," + at.y + "," + p.width + "x" + p.height)
    }
    return parts.join(" ")
}

// The centre of `item`, where a click lands, lies inside every item around
// it that clips what it holds (a row still growing does not show its lower
// part yet, a list shows only what is scrolled into it) and inside the
// window.
function shown(item) {
    let top = item
    for (let p = item.parent; p; p = p.parent) {
        top = p
        if (!p.clip)
            continue
        const c = item.mapToItem(p, item.width / 2, item.height / 2)
        if (c.x < 0 || c.y < 0 || c.x >= p.width || c.y >= p.height)
            return false
    }
    const c = item.mapToItem(top, item.width / 2, item.height / 2)
    return c.x >= 0 && c.y >= 0 && c.x < top.width && c.y < top.height
}

// Until the items `item` sits in are polished and its place and their sizes
// stay the same over four looks 25 ms apart (a row's growth moves them
// between any two), and, with `needShown`, its centre is shown. It gives up
// after `ms` and as many looks as fit in it: a loaded machine stretches each
// look (a list that lays out its rows, a window drawn anew), so the time
// alone would leave the view a few looks to stand still in.
function settle(test, item, ms, needShown) {
    const limit = ms === undefined ? 5000 : ms
    const looks = limit / 25
    const start = Date.now()
    let last = ""
    let same = 0
    for (let look = 0; look < looks || Date.now() - start < limit; ++look) {
        for (let p = item; p; p = p.parent)
            test.waitForItemPolished(p)
        const now = geometry(item)
        same = now === last && (!needShown || shown(item)) ? same + 1 : 0
        if (same >= 4)
            return true
        last = now
        test.wait(25)
    }
    return false
}

// Until `item` and the items around it stop moving; `test` is the TestCase.
// False if they did not within `ms` (5000 by default), as above.
function steady(test, item, ms) {
    return settle(test, item, ms, false)
}

// Until `item` stands still where a click reaches it. False if it did not
// within `ms` (5000 by default), as above.
function clickable(test, item, ms) {
    return settle(test, item, ms, true)
}
