import QtQuick
import "../../../Components/SortedList" as CSortedList

// The rows of the log file list: name, size and date as the model gives
// them; the selected file is highlighted and a click selects a file. When
// recording stops the list is read again, unless a download runs.
CSortedList.Rows {
    id: control

    required property var modelLogfile
    readonly property var afrm: modelLogfile.file.afrmData
    readonly property var list: modelLogfile.list

    model: list.files

    Connections {
        target: control.afrm.mode

        function onValueChanged() {
            if (!mainModel.isDownloadMode() && !control.afrm.mode.value)
                control.list.update()
        }
    }
}
