import QtQuick
import QtQuick.Controls.Material as QQC

// The page container of the portrait views: one page at a time, no
// overshoot, a tab change shows its page at once, flicks limited to four
// widths a second.
QQC.SwipeView {
    id: view

    contentItem: ListView {
        model: view.contentModel
        interactive: view.interactive
        currentIndex: view.currentIndex
        focus: view.focus
        spacing: view.spacing
        orientation: view.orientation
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: 0
        highlightMoveDuration: 0
        maximumFlickVelocity: 4 * (view.orientation === Qt.Horizontal ? width : height)
    }
}
