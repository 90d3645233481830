import QtQuick

// The strip over a list of the connection page, the width of its parent,
// that holds the list's buttons.
Rectangle {
    readonly property var modelStyle: root.modelStyle

    width: parent ? parent.width : 0
    height: modelStyle.size.height.pageToolbar - 8
    color: modelStyle.color.general.tertiary
    radius: 4
}
