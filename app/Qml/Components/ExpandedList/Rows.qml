import QtQuick

// The view under a list of collapsible sections: one row per entry of
// `entries`, a JS array or a list model. An array is given to the view by
// its number of entries, so that an array given anew with as many entries
// (its titles translated after a language switch) keeps the rows, which
// read their entry through `entryAt`; a list model is given as it is.
// ExpandedList builds on it and takes its entries as its `model`.
ListView {
    property var entries: null

    // What the rows are made over.
    readonly property var rowModel: Array.isArray(entries) ? entries.length : entries

    // The entry of row `index`, whose delegate model is `model`: an array's
    // entry, or the list model's roles.
    function entryAt(index, model) {
        return Array.isArray(entries) ? entries[index] : model
    }

    model: rowModel
}
