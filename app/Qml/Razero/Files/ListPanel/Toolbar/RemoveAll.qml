import QtQuick
import "../../../../Components" as C
import "../../../../Components/Toolbar" as CToolbar
import ".." as VListPanel

// Removes every listed file one after another, after a confirmation and
// under a progress dialog that can stop the run. A failed deletion ends the
// run with its error on the status line.
CToolbar.PageButton {
    id: button

    required property var modelList
    readonly property var model: modelList.removeAll
    property var names: null

    srcUp: "qrc:/assets/removeAllU.svg"
    srcFocus: "qrc:/assets/removeAllF.svg"
    srcDisable: "qrc:/assets/removeAllX.svg"

    onClicked: {
        // The names of every listed row, as the receiver spells them (a
        // byte list that only the model reads): none while no row is listed.
        names = modelList.files.names()
        if (modelList.files.count > 0)
            confirm.open()
    }

    C.ConfirmDialog {
        id: confirm

        title: qsTr("Remove All")
        text: qsTr("Are you sure to REMOVE ALL files in the list?")
        onConfirmed: {
            progress.current = 0
            progress.open()
        }
    }

    C.ProgressDialog {
        id: progress

        title: qsTr("Removing...")
        cancelText: qsTr("Removing interrupted by user")
        count: 0
        current: 0
        onOpened: button.model.process(button.names)
        onCancel: button.model.cancel()
    }

    Connections {
        target: button.model

        function onCount(v) {
            progress.count = v
        }

        function onStep() {
            progress.current += 1
        }

        function onFinished() {
            progress.current = 0
            progress.close()
        }
    }

    VListPanel.RemovalErrors {
        target: button.model
    }
}
