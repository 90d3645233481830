import QtQuick
import "../../Components/SortedList" as CSortedList
import "ListPanel" as VListPanel

// The log files stored in the receiver: a tool bar (delete, download, the
// number of files), a sortable header and the rows. Rows, selection, order
// and downloads all live in the log-file model.
CSortedList.Panel {
    id: panel

    VListPanel.Toolbar {
        id: toolbar

        anchors.top: parent.top
        width: parent.width
        model: panel.model
    }

    VListPanel.Header {
        id: header

        anchors.top: toolbar.bottom
        width: parent.width
        widthName: panel.widthName
        widthDate: panel.widthDate
    }

    VListPanel.List {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        modelLogfile: panel.model
        widthName: panel.widthName
        widthDate: panel.widthDate
    }
}
