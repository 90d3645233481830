import QtQuick
import Enums
import "RazeroModem" as Modem

// The pages of a connected modem: parameters, terminal and tools, all made
// at once; the tool bar's page decides which one shows.
Item {
    anchors.fill: parent

    Modem.Params {
        page: Enums.LastActivePage.ReceiverParams
    }

    Loader {
        id: terminal

        anchors.fill: parent
        // The terminal page shared with the receiver, by its path.
        Component.onCompleted: setSource("qrc:/main/Qml/Terminal.qml", { "page": Enums.LastActivePage.Terminal })
    }

    Modem.Tools {
        page: Enums.LastActivePage.Tools
    }
}
