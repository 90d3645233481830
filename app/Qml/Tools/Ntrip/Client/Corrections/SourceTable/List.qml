import "../../../../../Components/SourceTable" as CSourceTable

// The streams of the caster: mount point, data format and whether it wants
// GGA. Press and hold shows or hides a stream's full line; a click makes its
// mount point the client's and closes the page. The mount point goes into
// the tool's own request to the caster, where "," and "$" are valid: every
// one is taken (the model drops control characters).
CSourceTable.List {
    id: list

    nmeaColumn: true
    fullInfo: true
    intoCommand: false

    onPicked: (mountPoint) => list.model.select(mountPoint)
}
