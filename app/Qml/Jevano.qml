import QtQuick
import Enums
import "." as V
import "Jevano" as VJevano

// The pages of a connected Jevano receiver: receiver parameters, terminal,
// satellites, log files and tools. All are created at once and each shows
// itself while its tool-bar page is the active one.
Item {
    id: views

    anchors.fill: parent

    // The receiver-parameters page is loaded by its path, as the window
    // loads view sets: one that is not part of the program is noted on the
    // console and the other pages are shown.
    Loader {
        id: receiverParams

        objectName: "receiverParams"
        anchors.fill: parent

        Component.onCompleted: {
            const url = "qrc:/main/Qml/Jevano/ReceiverParams.qml"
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

    V.Satellites {}

    VJevano.Logfiles {}

    VJevano.Tools {}
}
