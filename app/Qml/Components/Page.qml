import QtQuick
import "." as C

// A sub-page pushed on a StackView: a title bar with a back arrow over
// content loaded once from `source` with the property map `props`. Escape
// pops it; it takes the focus when it is created.
Item {
    id: page

    required property string name
    required property var stack
    required property url source
    required property var props

    Keys.onEscapePressed: stack.pop()
    Component.onCompleted: forceActiveFocus()

    C.PageTitle {
        id: title

        name: page.name
        stack: page.stack
    }

    Loader {
        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        Component.onCompleted: setSource(page.source, page.props)
    }
}
