import QtQuick
import "../../../Components/SortedList" as CSortedList

// The column titles of the log file list: Name, Size and Date, each sorting
// the list by its column.
CSortedList.Header {
    readonly property var modelFiles: root.communicationModel.jevanoModel.logfile.list.files

    model: modelFiles
    dateMargin: 0
}
