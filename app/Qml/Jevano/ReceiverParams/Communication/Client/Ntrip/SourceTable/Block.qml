import QtQuick
import "../../../../../../Components/Text" as CText
import "." as CSourceTable

// The source-table page: "Waiting ..." until the model holds streams or
// error lines, then the streams, or the error lines while there is no
// stream.
Item {
    id: control

    required property var stack
    required property var model
    required property var modelMountPoint

    CText.Title {
        anchors.fill: parent
        text: qsTr("Waiting ...")
        fontShift: 10
        color: root.modelStyle.color.general.tertiary
        font.bold: true
        visible: !list.visible && !error.visible
    }

    CSourceTable.List {
        id: list
        anchors.fill: parent
        stack: control.stack
        modelMountPoint: control.modelMountPoint
        model: control.model
        visible: control.model.count !== 0
    }

    CSourceTable.Error {
        id: error
        anchors.fill: parent
        model: control.model.error
        visible: control.model.count === 0 && control.model.error.count !== 0
    }
}
