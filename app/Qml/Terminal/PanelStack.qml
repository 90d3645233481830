import QtQuick
import QtQuick.Controls

// The side stack of a terminal page, right of the output and over the
// command line, where the tool bar opens its panels. While a panel is open
// the command line and the output are disabled; closing the last panel
// gives the command line the keyboard back, except on a phone, where that
// would raise the on-screen keyboard.
StackView {
    id: stack

    // The page's group, whose `enableView(bool)` switches the command line
    // and the output.
    required property var pageGroup
    required property Item pageToolBar
    required property Item pageCommandLine
    required property bool android

    width: parent.width * (root.mobilePortrait ? 0.7 : 0.3)
    height: parent.height - pageToolBar.height - pageCommandLine.anchors.topMargin
    anchors.top: pageCommandLine.top
    anchors.right: parent.right
    initialItem: Item {}

    onDepthChanged: {
        const enable = depth === 1
        pageGroup.enableView(enable)
        if (enable && !android)
            pageCommandLine.forceActiveFocus()
    }
}
