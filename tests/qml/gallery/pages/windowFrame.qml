import QtQuick
import Enums
import Kit
import "qrc:/main/Qml" as V

// The frame of the main window with a receiver connected: the tool bar on
// the Terminal page, the menu page below it, an error on the status line
// and raw data being logged.
Harness {
    id: root
    width: 1001
    height: 640

    Column {
        anchors.fill: parent

        V.Toolbar {
            id: toolbar
        }

        Item {
            width: parent.width
            height: parent.height - toolbar.height - status.height

            V.Menu {
                page: Enums.LastActivePage.Menu
            }
        }

        V.StatusBar {
            id: status
            width: parent.width
            modelLogging: root.communicationModel.loggingModel
            message: "A suitable receiver was not found"
            error: true
        }
    }

    Component.onCompleted: {
        const logging = root.communicationModel.loggingModel
        logging.fileName = "raw_2026-12-12.txt"
        logging.fileSize = "1.4 MB"
        logging.active = true
        root.settingsModel.family = "razero"
        root.mainModel.connectDevice()
        root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Terminal
    }
}
