import QtQuick
import "../../../Components/SortedList" as CSortedList

// The column titles of the file list: Name, Size and Date, each sorting the
// list by its column.
CSortedList.Header {}
