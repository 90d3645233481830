import QtQuick
import "../../../../../Components/SourceTable" as CSourceTable
import "." as SourceTable

// The source-table page: it asks for the table when it opens, waits, then
// shows the streams or, when there are none, the error lines; the table is
// emptied when the page goes.
CSourceTable.Block {
    id: block

    required property var stack
    required property var model

    streamCount: model.data.count
    errorModel: model.error

    Component.onCompleted: model.request()
    Component.onDestruction: model.clear()

    SourceTable.List {
        anchors.fill: parent
        visible: block.hasStreams
        stack: block.stack
        model: block.model.data
    }
}
