import QtQuick
import "../../../Components" as C
import "../../../Components/Toolbar" as CToolbar

// Starts logging into a file the user chooses. Disabled, and drawn pressed,
// while a log runs.
CToolbar.PageButton {
    id: button

    required property var model

    enabled: !model.active
    disableAsPressed: model.active
    srcUp: "qrc:/assets/logU.svg"
    srcFocus: "qrc:/assets/logF.svg"
    srcDisable: model.active ? "qrc:/assets/logA.svg" : "qrc:/assets/logX.svg"

    onClicked: dialog.open()

    C.SaveFileDialog {
        id: dialog

        nameFilters: [qsTr("Text files (*.txt)"), qsTr("All files (*.*)")]
        defaultSuffix: "txt"
        onAccepted: button.model.start(selectedFile)
    }
}
