import QtQuick
import "../../../Components" as C
import "../../../Components/Toolbar" as CToolbar

// Ends logging and keeps the file, after a confirmation.
CToolbar.PageButton {
    id: button

    required property var model

    visible: model.active
    srcUp: "qrc:/assets/checkU.svg"
    srcFocus: "qrc:/assets/checkF.svg"
    srcDisable: "qrc:/assets/checkX.svg"

    onClicked: confirm.open()

    C.ConfirmDialog {
        id: confirm

        title: qsTr("Save")
        text: qsTr("Are you sure to stop logging?")
        onConfirmed: button.model.stop()
    }
}
