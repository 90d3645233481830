import QtQuick
import ".." as C
import "." as CGroup

// A stacked sub-page (Components/Page) inside a group frame, as desktop
// views push it.
CGroup.StackedPage {
    id: group

    C.Page {
        anchors.fill: parent
        name: group.name
        stack: group.stack
        source: group.source
        props: group.props
    }
}
