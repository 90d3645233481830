import QtQuick
import "." as Recents

// The content of the recent-casters page.
Item {
    id: block

    required property var stack
    required property var model

    Recents.List {
        anchors.fill: parent
        stack: block.stack
        modelRecents: block.model
    }
}
