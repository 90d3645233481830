import QtQuick
import Enums
import "." as TB

// The page buttons of a modem: parameters and terminal at the left, tools
// at the right.
TB.Strip {
    pages: [
        { page: Enums.LastActivePage.ReceiverParams, image: "receiverParams" },
        { page: Enums.LastActivePage.Terminal, image: "terminal" }
    ]
    tools: true
}
