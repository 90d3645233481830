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
