import QtQuick
import "../../../Components" as C
import "../../../Components/Toolbar" as CToolbar

// Ends logging and deletes the file, after a confirmation.
CToolbar.PageButton {
    id: button

    required property var model

    visible: model.active
    srcUp: "qrc:/assets/cancelU.svg"
    srcFocus: "qrc:/assets/cancelF.svg"
    srcDisable: "qrc:/assets/cancelX.svg"

    onClicked: confirm.open()

    C.ConfirmDialog {
        id: confirm

        title: qsTr("Cancel")
        text: qsTr("Are you sure to stop logging WITHOUT saving?")
        onConfirmed: button.model.cancel()
    }
}
