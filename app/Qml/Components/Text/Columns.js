.pragma library

// The split of a row between a name at its left and a value at its right.
// `room` is the row's width less the margins; `preferred` is the value
// column the row is laid out with; `name` and `value` are the two cells
// (their `naturalWidth` on one line and their `leastWidth`).
//
// Where both texts fit their lines side by side the value column keeps its
// preferred width, moved only as far as the two texts need. Where they do
// not, the name gives way: the value takes the room of its one line, and
// the name keeps at least its own least width (it wraps or shrinks into
// that); a value that does not fit even so ends in an ellipsis.
function valueWidth(room, preferred, name, value) {
    const least = Math.max(0, Math.min(value.naturalWidth, room - name.leastWidth))
    const most = Math.max(least, room - name.naturalWidth)
    return Math.min(most, Math.max(least, preferred))
}

// The widths of a table's columns: each keeps the width it is laid out
// with (`widths`, its share of the table) where that holds its title whole
// at the title's least size (`needs`); a column narrower than that takes
// what it lacks from the columns wider than they need, each giving in
// proportion to what it has over. Where the others cannot give enough, the
// narrow ones share what they can give in proportion to what they lack.
// The widths add up to what they did.
function split(widths, needs) {
    let lacking = 0
    let over = 0
    for (let i = 0; i < widths.length; ++i) {
        if (widths[i] < needs[i])
            lacking += needs[i] - widths[i]
        else
            over += widths[i] - needs[i]
    }
    if (lacking <= 0 || over <= 0)
        return widths
    const given = Math.min(lacking, over)
    return widths.map((w, i) => w < needs[i] ? w + (needs[i] - w) * given / lacking
                                             : w - (w - needs[i]) * given / over)
}
