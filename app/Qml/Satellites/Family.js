.pragma library

// The satellites model and the table of the connected receiver family,
// chosen by the family tests in the order Razero, Jevano, Zavo. This program
// has a satellites model and a table for Razero receivers only: for any
// other family, or none, there is neither (no table is loaded and nothing
// asks a model for data).

function family(settings) {
    if (settings.isRazero())
        return "Razero"
    if (settings.isJevano())
        return "Jevano"
    if (settings.isZavo())
        return "Zavo"
    return ""
}

function model(settings, communication) {
    return family(settings) === "Razero" ? communication.razeroModel.satellites : undefined
}

// Loads the family's table into the loader, with the satellites model.
function loadTable(loader, settings, model) {
    if (model === undefined)
        return
    if (family(settings) === "Razero")
        loader.setSource("qrc:/main/Qml/Razero/Satellites/List.qml", { "model": model })
}
