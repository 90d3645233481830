.pragma library

// Helpers of the Jevano receiver parameters tests.

// The communication panel is another view of the page; while it is not
// part of the program yet, its load warning is expected, not a failure.
function communicationMissing() {
    const component = Qt.createComponent("qrc:/main/Qml/Jevano/ReceiverParams/Communication.qml")
    const missing = component.status !== 1 // Component.Ready
    component.destroy()
    return missing
}

// The visible texts below `item` that show exactly `text`.
function texts(item, text, find) {
    return find.all(item, o => o.text === text && ("fontShift" in o) && o.visible)
}

// The commit-on-finish fields below `item`, top to bottom.
function fields(item, find) {
    return find.all(item, o => ("passwordEye" in o) && ("value" in o) && ("setValue" in o)).sort((a, b) => {
        return a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y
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
