import QtQuick
import "../../../../Components" as C
import "../../../../Components/Toolbar" as CToolbar

// The download button of the file list: what both systems share. The form
// of a system chooses `localFile` and calls run(): a progress dialog titled
// `progressTitle` then downloads the receiver's file `name` into it and
// can stop it; an error goes to the status line.
CToolbar.PageButton {
    id: button

    required property var modelList
    readonly property var modelFiles: modelList.files
    readonly property var model: modelList.download
    // The receiver file of the download under way.
    property string name: ""
    property url localFile
    property string progressTitle: name

    function run() {
        progress.open()
    }

    srcUp: "qrc:/assets/downloadU.svg"
    srcFocus: "qrc:/assets/downloadF.svg"
    srcDisable: "qrc:/assets/downloadX.svg"

    C.ProgressDialog {
        id: progress

        title: button.progressTitle
        count: button.model.totalBytes
        current: button.model.receivedBytes
        onOpened: button.model.start(button.localFile, button.name)
        onCancel: button.model.cancel()
    }

    Connections {
        target: button.model

        function onFinishOccured() {
            progress.close()
        }

        function onCancelOccured() {
            progress.close()
        }

        function onErrorOccured(v) {
            mainModel.error(v)
            progress.close()
        }
    }
}
