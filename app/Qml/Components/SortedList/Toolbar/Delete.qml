import QtQuick
import "../../Toolbar" as CToolbar
import "../.." as C

// The delete button of a file-list tool bar: asks for confirmation, then
// reports the file to delete with `confirmed(selectedName)`.
CToolbar.PageButton {
    id: button

    required property var model
    required property var modelFiles

    signal confirmed(selectedName: string)

    srcUp: "qrc:/assets/deleteU.svg"
    srcFocus: "qrc:/assets/deleteF.svg"
    srcDisable: "qrc:/assets/deleteX.svg"

    onClicked: {
        if (modelFiles.count > 0)
            confirmDlg.open()
    }

    C.ConfirmDialog {
        id: confirmDlg

        title: qsTr("Delete file")
        text: qsTr("Are you sure to delete ") + button.modelFiles.selectedName + "?"
        onConfirmed: button.confirmed(button.modelFiles.selectedName)
    }
}
