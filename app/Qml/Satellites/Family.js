.pragma library

// The satellites model and the table of the connected receiver family,
// chosen by the family tests in the order Razero, Jevano, Zavo. Razero and
// Jevano receivers have both; for any other family, or none, there is
// neither (no table is loaded and nothing asks a model for data).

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
        return communication.jevanoModel.satellites
    }
    return undefined
}

// Loads the family's table into the loader, with the satellites model.
function loadTable(loader, settings, model) {
    if (model === undefined)
        return
    if (family(settings) === "Razero")
        loader.setSource("qrc:/main/Qml/Razero/Satellites/List.qml", { "model": model })
    else if (family(settings) === "Jevano")
        loader.setSource("qrc:/main/Qml/Jevano/Satellites/List.qml", { "model": model })
}
