.pragma library

// The satellites model and the table of the connected receiver family,
// chosen by the family tests in the order Razero, Jevano, Zavo. A family
// whose model the program does not have gets neither (no table is loaded and
// nothing asks a model for data).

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
    const name = family(settings)
    if (name === "Razero")
        return communication.razeroModel.satellites
    if (name === "Zavo" && communication.zavoModel)
        return communication.zavoModel.satellites
    return undefined
}

// Loads the family's table into the loader, with the satellites model.
function loadTable(loader, settings, model) {
    if (model === undefined)
        return
    if (family(settings) === "Razero")
        loader.setSource("qrc:/main/Qml/Razero/Satellites/List.qml", { "model": model })
    else if (family(settings) === "Zavo")
        loader.setSource("qrc:/main/Qml/Zavo/Satellites/List.qml", { "model": model })
}
