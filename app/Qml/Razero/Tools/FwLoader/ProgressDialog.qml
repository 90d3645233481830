import QtQuick
import "../../../Components" as C

// The progress of choosing or copying the image; it closes when the model
// ends the operation or the user cancels it.
C.ProgressDialog {
    id: dialog

    required property var model
    required property string action
    readonly property var progress: model.progress

    title: model.fileName + action
    count: progress.size
    current: progress.step
    cancelText: qsTr("Copying interrupted by user")

    onCancel: {
        close()
        model.progressCancel()
    }

    Connections {
        target: dialog.progress

        function onFinished() {
            if (dialog.opened)
                dialog.close()
        }
    }
}
