.pragma library

// The satellites model and the table of the connected receiver family,
// chosen by the family tests in the order Razero, Jevano, Zavo. A family
// whose model the program does not have gets neither (no table is loaded and
// nothing asks a model for data). With no family, in the terminal mode, the
// mode's satellites from the device's own GSV sentences take their place.

function family(settings) {
    if (settings.isRazero())
        return "Razero"
    if (settings.isJevano())
        return "Jevano"
    if (settings.isZavo())
        return "Zavo"
    return ""
}

// The terminal mode's model while the mode holds the connection, else null.
// Asked of the main model, so that a binding over it is not evaluated again
// when the mode ends.
function terminalMode(communication, main) {
    return main.isTerminalMode() ? communication.terminalModeModel : null
}

function model(settings, communication, main) {
    switch (family(settings)) {
    case "Razero":
        return communication.razeroModel.satellites
    case "Jevano":
        return communication.jevanoModel ? communication.jevanoModel.satellites : undefined
    case "Zavo":
        return communication.zavoModel ? communication.zavoModel.satellites : undefined
    }
    const mode = terminalMode(communication, main)
    return mode ? mode.satellites : undefined
}

// Loads the family's table into the loader, with the satellites model; with
// no family the terminal mode's NMEA table.
function loadTable(loader, settings, model) {
    if (model === undefined)
        return
    const name = family(settings)
    if (name !== "")
        loader.setSource("qrc:/main/Qml/" + name + "/Satellites/List.qml", { "model": model })
    else
        loader.setSource("qrc:/main/Qml/TerminalMode/Nmea/Satellites/List.qml", { "model": model })
}
