import QtQuick
import "../../../../../../Components/SourceTable" as CSourceTable
import "." as VSourceTable

// The source-table page: "Waiting ..." until the model holds streams or
// error lines, then the streams, or the error lines while there is no
// stream.
CSourceTable.Block {
    id: control

    required property var stack
    required property var model
    required property var modelMountPoint

    streamCount: model.count
    errorModel: model.error

    VSourceTable.List {
        anchors.fill: parent
        visible: control.hasStreams
        stack: control.stack
        modelMountPoint: control.modelMountPoint
        model: control.model
    }
}
