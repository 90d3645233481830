import QtQuick
import ".." as C

// The swipe view of a portrait page, under its tab bar `tabBar`, whose tab
// shown is kept in the settings object `pages` under the name `key`. Once
// the page has all its tabs it calls restore(): the stored tab shows, the
// first where the stored one is not among them; from then on every change
// of tab is written, and only a change.
C.SwipeView {
    id: view

    required property var tabBar
    required property var pages
    required property string key
    property bool restored: false

    function restore() {
        const stored = pages[key]
        // Set without breaking the binding to the tab bar.
        setCurrentIndex(stored >= 0 && stored < count ? stored : 0)
        restored = true
    }

    width: parent.width
    anchors.top: tabBar.bottom
    anchors.topMargin: 4
    anchors.bottom: parent.bottom
    currentIndex: tabBar.currentIndex

    onCurrentIndexChanged: {
        if (restored && currentIndex !== pages[key])
            pages[key] = currentIndex
    }
}
