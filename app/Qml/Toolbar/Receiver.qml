import QtQuick
import settings.Model
import Enums
import "." as TB

// The page buttons of a receiver: parameters, terminal, satellites, and
// for the maker's and Jevano receivers the files and tools pages.
TB.Strip {
    readonly property bool more: SettingsModel.isJevano() || SettingsModel.isRazero()

    pages: [
        { page: Enums.LastActivePage.ReceiverParams, image: "receiverParams" },
        { page: Enums.LastActivePage.Terminal, image: "terminal" },
        { page: Enums.LastActivePage.Satellites, image: "satellites" }
    ].concat(more ? [{ page: Enums.LastActivePage.Files, image: "logfiles" }] : [])
    tools: more
}
