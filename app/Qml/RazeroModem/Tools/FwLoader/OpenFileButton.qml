import QtQuick
import "../../../Components" as C
import "." as FwLoader

// "Upload": asks for the image file and starts the upload; the progress
// popup shows while it runs.
C.Button {
    id: button

    required property var model

    text: qsTr("Upload")
    onClicked: dialog.open()

    C.OpenFileDialog {
        id: dialog

        nameFilters: [qsTr("Razero Modem FW files (*.bin)"), qsTr("All files (*.*)")]
        onAccepted: button.model.start(currentFile)
    }

    FwLoader.Progress {
        id: progress

        model: button.model.progress
        onCancel: {
            button.model.cancel()
            progress.close()
        }
    }

    Connections {
        target: button.model

        function onReadyOccured() {
            progress.open()
        }

        function onErrorOccured(text) {
            mainModel.error(text)
            progress.close()
        }

        function onSuccessOccured() {
            mainModel.message(qsTr("Firmware is uploaded"))
            progress.close()
        }
    }
}
