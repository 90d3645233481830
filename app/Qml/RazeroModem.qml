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
        // The shared terminal page, by its path, once it is part of the
        // program; until then its place stays empty.
        Component.onCompleted: {
            const url = "qrc:/main/Qml/Terminal.qml"
            if (Qt.createComponent(url).status === Component.Ready)
                setSource(url, { "page": Enums.LastActivePage.Terminal })
            else
                console.log("no view", url)
        }
    }

    Modem.Tools {
        page: Enums.LastActivePage.Tools
    }
}
