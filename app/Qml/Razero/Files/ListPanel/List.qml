import QtQuick
import "../../../Components/SortedList" as CSortedList

// The rows of the file list: name, size and date; the selected file is
// highlighted and a click selects a file.
CSortedList.Rows {}
