.pragma library

// Helpers of the Jevano communication panel tests: the rows of a loaded
// section, what each binds, and the secrets of the connectivity model.

// The secret rows of the panel: edit parameters echoed as passwords.
const secrets = ["bluetooth.pin", "lan.dynDns.password", "wlan.accessPoint.passphrase",
                 "wlan.accessPoint.keys.key1", "wlan.accessPoint.keys.key2", "wlan.accessPoint.keys.key3",
                 "wlan.accessPoint.keys.key4", "server.tcp.password", "client.rcv.password",
                 "client.ntrip.client.password", "client.ntrip.server.password", "client.sisnet.password"]

// The kind of a parameter row, or "" for any other item.
function kind(o) {
    if (("param" in o) && ("valueMaxLength" in o))
        return "edit"
    if (("param" in o) && ("paramValueChanged" in o))
        return "switch"
    if (("param" in o) && ("fontShift" in o))
        return "text"
    if (("widthName" in o) && ("model" in o) && ("stack" in o) && !("param" in o))
        return "choice"
    if (("modelMountPoint" in o) && ("stack" in o) && !("currentIndex" in o) && !("subtitle" in o))
        return "source"
    return ""
}

// The object a row shows.
function bound(o) {
    return ("param" in o) ? o.param : o.model
}

// The visible rows below `item`, top to bottom.
function rows(item, find) {
    return find.all(item, o => o.visible && kind(o) !== "").sort((a, b) => {
        const pa = a.mapToItem(item, 0, 0)
        const pb = b.mapToItem(item, 0, 0)
        return pa.y !== pb.y ? pa.y - pb.y : pa.x - pb.x
    })
}

// "kind path" of every visible row below `item`, top to bottom: the path
// is the one of `paths` whose object (standIn.at) the row binds, "?" when
// none.
function bindings(item, standIn, paths, find) {
    const objects = paths.map(p => standIn.at(p))
    return rows(item, find).map(o => {
        const at = objects.indexOf(bound(o))
        return kind(o) + " " + (at < 0 ? "?" : paths[at])
    })
}

// The commit-on-finish field of an edit row.
function field(row, find) {
    return find.item(row, o => ("passwordEye" in o) && ("value" in o))
}

// The edit row below `item` that binds `object`.
function editRow(item, object, find) {
    return find.item(item, o => kind(o) === "edit" && o.param === object)
}
