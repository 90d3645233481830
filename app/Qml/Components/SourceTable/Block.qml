import QtQuick
import "../Text" as CText
import "." as CSourceTable

// The source-table page: "Waiting ..." while the table holds neither
// streams nor error lines, then the streams (the list its user places in
// it, shown while `hasStreams`), or the error lines while there is no
// stream.
Item {
    id: block

    // The number of streams in the table.
    required property int streamCount
    // The error lines: a list model with `count` and the role `name`.
    required property var errorModel
    readonly property bool hasStreams: streamCount !== 0

    CText.Title {
        anchors.fill: parent
        text: qsTr("Waiting ...")
        fontShift: 10
        color: root.modelStyle.color.general.tertiary
        visible: !block.hasStreams && !errors.visible
    }

    CSourceTable.Error {
        id: errors

        anchors.fill: parent
        model: block.errorModel
        visible: !block.hasStreams && block.errorModel.count !== 0
    }
}
