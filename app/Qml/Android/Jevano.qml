import QtQuick
import Enums
import ".." as V
import "." as VAndroid
import "Jevano" as VJevano

// The pages of a connected Jevano receiver in portrait: receiver
// parameters, terminal, satellites, log files and tools, all created at
// once; each shows itself while its tool-bar page is the active one.
Item {
    id: views

    anchors.fill: parent

    // Loaded by its path, as the window loads view sets: one that is not
    // part of the program is noted on the console.
    Loader {
        id: receiverParams

        objectName: "receiverParams"
        anchors.fill: parent

        Component.onCompleted: {
            const url = "qrc:/main/Qml/Android/Jevano/ReceiverParams.qml"
            const view = Qt.createComponent(url)
            if (view.status === Component.Ready)
                setSource(url, { "page": Enums.LastActivePage.ReceiverParams,
                                 "modelJevano": root.communicationModel.jevanoModel })
            else if (view.status === Component.Error && view.errorString().indexOf("No such file") >= 0)
                console.log("no view", url)
            else
                console.warn(view.errorString())
        }
    }

    V.Terminal {
        page: Enums.LastActivePage.Terminal
    }

    VAndroid.Satellites {
        page: Enums.LastActivePage.Satellites
    }

    VJevano.Logfiles {
        page: Enums.LastActivePage.Files
    }

    VJevano.Tools {
        page: Enums.LastActivePage.Tools
    }
}
