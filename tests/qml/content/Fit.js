.pragma library

// What a user would see cut or crowded on a page: texts that do not fit
// their room and sibling controls of a row that overlap.

// The QML type of an object ("Name", "Button", "QQuickText"), from its
// string form "Name_QMLTYPE_12(0x...)".
function typeOf(object) {
    return String(object).replace(/_QML(TYPE)?_\d+/, "").replace(/\(.*$/, "")
}

// The chain of types from `top` down to `item`, for reports and for the
// list of deliberate exceptions ("Files/ListPanel/.../Selectable").
function pathOf(item, top) {
    const names = []
    for (let at = item; at && at !== top; at = at.parent) {
        const name = typeOf(at)
        if (!name.startsWith("QQuick"))
            names.unshift(name)
    }
    return names.join("/")
}

function isText(item) {
    return ("truncated" in item) && ("elide" in item) && ("contentWidth" in item) && ("lineCount" in item)
}

// A one-line field that shows a value (a text field, a text input): its
// text scrolls inside it where it is wider than the field.
function isField(item) {
    return ("cursorPosition" in item) && ("echoMode" in item) && ("contentWidth" in item) && !isText(item)
}

// A control of a row (scroll bars, which meet in a corner, are not).
function isControl(item) {
    return ("availableWidth" in item) && ("hovered" in item) && !(("policy" in item) && ("stepSize" in item))
}

// The box a text's glyphs take, in its parent's coordinates: its content
// placed by its alignment (a text may paint beyond its own width).
function paintedBox(item) {
    if (!isText(item))
        return { x: item.x, y: item.y, w: item.width, h: item.height }
    const w = item.contentWidth
    const h = Math.min(item.contentHeight, Math.max(item.height, item.contentHeight))
    let x = item.x + item.leftPadding
    const room = item.width - item.leftPadding - item.rightPadding
    if (item.effectiveHorizontalAlignment === 4 /* AlignHCenter */)
        x += (room - w) / 2
    else if (item.effectiveHorizontalAlignment === 2 /* AlignRight */)
        x += room - w
    let y = item.y + item.topPadding
    const roomH = item.height - item.topPadding - item.bottomPadding
    if (item.verticalAlignment === 128 /* AlignVCenter */)
        y += (roomH - h) / 2
    else if (item.verticalAlignment === 64 /* AlignBottom */)
        y += roomH - h
    return { x: x, y: y, w: w, h: h }
}

// Whether the item shows on the page: visible, not transparent, and at
// least partly inside the page (not scrolled away in a list).
function shown(item, page) {
    if (!item.visible || item.opacity === 0 || item.width <= 0 || item.height <= 0)
        return false
    const p = item.mapToItem(page, 0, 0)
    return p.x < page.width && p.y < page.height && p.x + item.width > 0 && p.y + item.height > 0
}

// Whether the item is the content item of a list or other flickable: its
// own box need not hold its children (a list whose rows above changed
// height moves its origin, and its rows lie outside the content item's
// box), so only its children tell what shows.
function isContent(item) {
    return item.parent && ("contentY" in item.parent) && item.parent.contentItem === item
}

// Whether some clipping ancestor hides the item entirely (a collapsed
// section, a list row scrolled out of its list).
function clippedAway(item, page) {
    for (let at = item.parent; at && at !== page; at = at.parent) {
        if (!at.clip)
            continue
        const p = item.mapToItem(at, 0, 0)
        if (p.x >= at.width || p.y >= at.height || p.x + item.width <= 0 || p.y + item.height <= 0)
            return true
    }
    return false
}

// The kinds of fault the walk tells apart, each by the start of its
// description: a text elided or dropped in part ("cut"), a line broken
// inside a word ("broken"), glyphs painted past the text's room
// ("painted"), a field showing part of its value ("scrolled"), a text cut
// in part by a clipping ancestor ("clipped"), texts or controls drawn over
// each other ("overlap") and a text of no width ("squeezed").
const kinds = ["cut", "broken", "painted", "scrolled", "clipped", "overlap", "squeezed"]

function kindOf(fault) {
    if (fault === "truncated" || fault.startsWith("shortened"))
        return "cut"
    if (fault.startsWith("breaks inside"))
        return "broken"
    if (fault.startsWith("paints"))
        return "painted"
    if (fault.startsWith("shows"))
        return "scrolled"
    if (fault.startsWith("clipped by"))
        return "clipped"
    if (fault === "overlap")
        return "overlap"
    return "squeezed"
}

// What is wrong with an exception, or "": each names the part of the path
// it holds for, the very text it lets through (for texts drawn over each
// other both texts, "first & second" as the fault reads; a device's text
// the walk cannot spell may be named by a pattern of the whole text, from
// "^" to "$"), the kind of fault and its reason. An exception that lacks
// one lets nothing through.
function invalid(e) {
    if (typeof e.path !== "string" || e.path === "")
        return "names no path"
    if (!(typeof e.text === "string" && e.text !== "" || e.text instanceof RegExp && e.text.source.startsWith("^")
          && e.text.source.endsWith("$")))
        return "names no text"
    if (kinds.indexOf(e.fault) < 0)
        return "names no kind of fault (" + kinds.join(", ") + ")"
    if (typeof e.reason !== "string" || e.reason === "")
        return "gives no reason"
    return ""
}

// Whether an exception lets this fault through: its path, its text and its
// kind all named by one valid exception.
function excepted(path, text, fault, exceptions, objectName) {
    const kind = kindOf(fault)
    const named = e => e.text instanceof RegExp ? e.text.test(String(text)) : e.text === String(text)
    return exceptions.some(e => invalid(e) === "" && path.indexOf(e.path) >= 0 && named(e)
                                && e.fault === kind && (e.objectName === undefined || e.objectName === objectName))
}

// A word of a wrapping text that is wider than the text's room, so that
// the line breaks inside it ("Шир|ота", "01.05.20|24") or runs past the
// room, or "". `measure`
// is the TextMetrics of the walk in progress.
let measure = null
function brokenWord(item) {
    // A word wrapped text (WordWrap) does not break the word but paints it
    // past its room.
    if (item.wrapMode !== 4 /* WrapAtWordBoundaryOrAnywhere */ && item.wrapMode !== 3 /* WrapAnywhere */
            && item.wrapMode !== 1 /* WordWrap */)
        return ""
    if (item.lineCount < 2 && item.wrapMode !== 1)
        return ""
    measure.font = item.font
    // A text that shrinks to fit is measured at its smallest size.
    if (item.fontSizeMode !== 0 && item.minimumPointSize > 0)
        measure.font.pointSize = Math.min(item.font.pointSize, item.minimumPointSize)
    const room = item.width - item.leftPadding - item.rightPadding + 0.5
    for (const word of String(item.text).split(/\s+/)) {
        measure.text = word
        if (measure.advanceWidth > room)
            return word
    }
    return ""
}

// What a text stands for: a cell's device line that it lays out (breaks
// after commas, a field cut in its middle), else its text.
function valueOf(item) {
    return typeof item.line === "string" && item.line !== "" ? item.line : item.text
}

// A text is cut when Qt elided or dropped part of it, when the view cut a
// part of its value itself (a cell's device line with a field cut in its
// middle), when its glyphs run past the room it was given, or when a line
// breaks inside a word.
function cut(item) {
    if (item.text === "" || item.text === undefined)
        return ""
    if (item.truncated)
        return "truncated"
    if (item.shortened === true)
        return "shortened in its middle"
    const word = brokenWord(item)
    if (word !== "")
        return "breaks inside \"" + word + "\""
    if (item.wrapMode === 0 /* NoWrap */ && item.elide === 0 /* ElideNone */ && item.fontSizeMode === 0
            && item.contentWidth > item.width - item.leftPadding - item.rightPadding + 1.5)
        return "paints " + Math.round(item.contentWidth) + " px in " + Math.round(item.width) + " px"
    return ""
}

// A field shows part of its value when the text is wider than its room
// ("566.5170" scrolled to "6.5170", a degree field showing "°").
// A field that shows the start of its value and an ellipsis in its place
// while it is not edited (`elided`) tells it by that text.
function scrolled(item) {
    if (item.text === "" || item.text === undefined || item.echoMode !== 0 /* Normal */ || item.elided === true)
        return ""
    const room = item.width - (item.leftPadding || 0) - (item.rightPadding || 0)
    if (item.contentWidth > room + 1)
        return "shows " + Math.round(room) + " px of " + Math.round(item.contentWidth) + " px"
    return ""
}

// A text that some clipping ancestor cuts in part: its glyphs run past the
// ancestor's edge ("GLONASS" losing its first letters). Only the ancestors
// up to the nearest list or other flickable count: its rows pass under the
// edges of what holds it as they scroll.
function clippedPart(item, page) {
    const box = paintedBox(item)
    for (let at = item.parent; at && at !== page && !("contentY" in at); at = at.parent) {
        if (!at.clip)
            continue
        const p = item.parent.mapToItem(at, box.x, box.y)
        if (p.x < -1.5 || p.y < -1.5 || p.x + box.w > at.width + 1.5 || p.y + box.h > at.height + 1.5)
            return "clipped by " + typeOf(at)
    }
    return ""
}

function overlap(a, b) {
    const w = Math.min(a.x + a.w, b.x + b.w) - Math.max(a.x, b.x)
    const h = Math.min(a.y + a.h, b.y + b.h) - Math.max(a.y, b.y)
    return w > 1.5 && h > 1.5
}

// The nearest common ancestor of two items, if it is at most `depth`
// levels above each, else null.
function near(a, b, depth) {
    const above = []
    for (let at = a.parent, level = 0; at && level < depth; at = at.parent, ++level)
        above.push(at)
    for (let at = b.parent, level = 0; at && level < depth; at = at.parent, ++level) {
        if (above.indexOf(at) >= 0)
            return at
    }
    return null
}

// Texts of one row or panel drawn across each other where they are no
// siblings: a row that holds its name and its value in parts of their own
// ("Storage overflow action" drawn across "Stop record file"). Two texts
// count as neighbours when they meet at most four levels up, not as rows
// of one list (each row's texts are checked on their own).
function crossed(page, exceptions, found) {
    const all = []
    const look = at => {
        if (!at.visible || !isContent(at) && (!shown(at, page) || clippedAway(at, page)))
            return
        if (isText(at) && at.text !== "") {
            const box = paintedBox(at)
            const p = at.parent.mapToItem(page, box.x, box.y)
            all.push({ item: at, box: { x: p.x, y: p.y, w: box.w, h: box.h } })
        }
        const kids = at.children || []
        for (let i = 0; i < kids.length; ++i)
            look(kids[i])
    }
    look(page)
    all.sort((a, b) => a.box.y - b.box.y)
    for (let i = 0; i < all.length; ++i) {
        const a = all[i]
        for (let j = i + 1; j < all.length && all[j].box.y < a.box.y + a.box.h; ++j) {
            const b = all[j]
            if (a.item.parent === b.item.parent || !overlap(a.box, b.box))
                continue
            const meet = near(a.item, b.item, 4)
            if (!meet || meet === a.item || meet === b.item || isContent(meet))
                continue
            const path = pathOf(a.item, page) + " & " + pathOf(b.item, page)
            const text = a.item.text + " & " + b.item.text
            if (!excepted(path, text, "overlap", exceptions))
                found.push({ path: path, text: text, fault: "overlap", kind: "overlap" })
        }
    }
}

// Every fault below `page`: { path, text, fault, kind }. `exceptions`
// lists { path, text, fault (a kind), reason, objectName (optional) } for
// the deliberate ones.
function faults(page, exceptions) {
    const found = []
    // Texts squeezed to nothing below an item of no width that stands on
    // the page with room around it: their width, or their row's, never
    // followed the width of what holds them.
    const squeezed = item => {
        let room = item.parent
        while (room && room !== page && room.width <= 0)
            room = room.parent
        if (!room || room.width <= 0 || !shown(room, page) || clippedAway(room, page))
            return
        const look = at => {
            if (!at.visible)
                return
            if (isText(at) && at.text !== "" && at.width <= 0) {
                const path = pathOf(at, page)
                if (!excepted(path, at.text, "is 0 px wide", exceptions, at.objectName))
                    found.push({ path: path, text: at.text, fault: "is 0 px wide", kind: "squeezed" })
            }
            const kids = at.children || []
            for (let i = 0; i < kids.length; ++i)
                look(kids[i])
        }
        look(item)
    }
    measure = Qt.createQmlObject("import QtQuick; TextMetrics {}", page, "measure")
    const walk = item => {
        if (!item.visible)
            return
        if (!isContent(item) && (!shown(item, page) || clippedAway(item, page))) {
            if (item.visible && item.width <= 0)
                squeezed(item)
            return
        }
        if (isText(item) || isField(item)) {
            let why = isText(item) ? cut(item) : scrolled(item)
            if (why === "" && item.text !== "" && item.text !== undefined)
                why = clippedPart(item, page)
            const path = pathOf(item, page)
            const value = isText(item) ? valueOf(item) : item.text
            if (why !== "" && !excepted(path, value, why, exceptions, item.objectName))
                found.push({ path: path, text: value, fault: why, kind: kindOf(why) })
        }
        // Sibling texts and controls of one parent must not cover each
        // other (a Text on a Control's own background is its content, not
        // a sibling).
        const kids = Array.from(item.children || []).filter(k => (isText(k) && k.text !== "" || isControl(k))
                                                                && shown(k, page) && !clippedAway(k, page))
        for (let i = 0; i < kids.length; ++i) {
            for (let j = i + 1; j < kids.length; ++j) {
                const a = paintedBox(kids[i])
                const b = paintedBox(kids[j])
                if (!overlap(a, b))
                    continue
                const path = pathOf(kids[i], page) + " & " + pathOf(kids[j], page)
                const text = (kids[i].text || "") + " & " + (kids[j].text || "")
                if (!excepted(path, text, "overlap", exceptions))
                    found.push({ path: path, text: text, fault: "overlap", kind: "overlap" })
            }
        }
        const all = item.children || []
        for (let i = 0; i < all.length; ++i)
            walk(all[i])
    }
    walk(page)
    crossed(page, exceptions, found)
    measure.destroy()
    measure = null
    return found
}

// Every visible text below `page` (for the language checks): { path,
// text, item }.
function texts(page) {
    const found = []
    const walk = item => {
        if (!item.visible || !isContent(item) && (!shown(item, page) || clippedAway(item, page)))
            return
        if (isText(item) && item.text !== "")
            found.push({ path: pathOf(item, page), text: String(item.text), item: item })
        const all = item.children || []
        for (let i = 0; i < all.length; ++i)
            walk(all[i])
    }
    walk(page)
    return found
}
