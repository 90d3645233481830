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
    switch (family(settings)) {
    case "Razero":
        return communication.razeroModel.satellites
    case "Jevano":
        return communication.jevanoModel ? communication.jevanoModel.satellites : undefined
    case "Zavo":
        return communication.zavoModel ? communication.zavoModel.satellites : undefined
    }
    return undefined
}

// Loads the family's table into the loader, with the satellites model.
function loadTable(loader, settings, model) {
    if (model === undefined)
        return
    const name = family(settings)
    if (name !== "")
        loader.setSource("qrc:/main/Qml/" + name + "/Satellites/List.qml", { "model": model })
}
