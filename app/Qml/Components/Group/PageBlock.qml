import QtQuick
import ".." as C
import "." as CGroup

// A stacked sub-page whose content scrolls: a group frame with a title bar
// and back arrow over a Block. Escape pops it; it takes the focus when it
// is created.
CGroup.StackedPage {
    id: group

    property bool dynamicHeight: true

    Keys.onEscapePressed: stack.pop()
    Component.onCompleted: forceActiveFocus()

    C.PageTitle {
        id: title

        name: group.name
        stack: group.stack
    }

    C.Block {
        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        source: group.source
        props: group.props
        dynamicHeight: group.dynamicHeight
    }
}
