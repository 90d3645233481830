.pragma library

// An axis title (rich text, its lines parted by "<br>") with each line
// that is longer than `room` broken at its blanks. The chart cuts a title
// that is longer than its axis to the part of its first line that fits,
// losing the lines under it; broken in time, every line stays whole. A word
// longer than the room keeps a line of its own.
function fitted(title, metrics, room) {
    if (!(room > 0))
        return title
    const lines = []
    for (const line of title.split("<br>")) {
        let current = ""
        for (const word of line.split(" ")) {
            const longer = current === "" ? word : current + " " + word
            if (current !== "" && metrics.advanceWidth(longer) > room) {
                lines.push(current)
                current = word
            } else {
                current = longer
            }
        }
        lines.push(current)
    }
    return lines.join("<br>")
}
