import QtQuick
import "../../../../../Components/Text" as CText
import "." as SourceTable

// The source-table page: it asks for the table when it opens, waits, then
// shows the streams or, when there are none, the error lines; the table is
// emptied when the page goes.
Item {
    id: block

    required property var stack
    required property var model

    Component.onCompleted: model.request()
    Component.onDestruction: model.clear()

    SourceTable.List {
        id: streams

        anchors.fill: parent
        visible: block.model.data.count !== 0
        stack: block.stack
        model: block.model.data
    }

    SourceTable.Error {
        id: errors

        anchors.fill: parent
        visible: !streams.visible
        model: block.model.error
    }

    CText.Title {
        width: parent.width
        height: parent.height
        visible: errors.visible && errors.count === 0
        color: root.modelStyle.color.general.tertiary
        fontShift: 10
        text: qsTr("Waiting ...")
    }
}
