import QtQuick
import "." as C
import "SwipeView" as CSwipeView

// A portrait page of tabs: the tab bar over a swipe view of `tabs`
// (SwipeView/Item each), shown while `page` is the tool bar's page. The tab
// shown is kept in the settings' pages under `key`; a page with an empty
// key keeps none and opens at its first tab. A page that adds or drops tabs
// of its own does so on completing(), before the stored tab shows; it
// reaches the swipe view as `swipe`.
Item {
    id: tabbed

    required property int page
    required property string key
    property alias tabs: swipe.contentData
    readonly property alias swipe: swipe

    signal completing()

    anchors.fill: parent
    visible: root.settingsModel.mainToolbar.lastActivePage === page

    // Once every tab is there.
    Component.onCompleted: {
        completing()
        if (key.length > 0)
            swipe.restore()
    }

    C.TabBar {
        id: bar

        model: swipe.contentChildren
        currentIndex: swipe.currentIndex
    }

    CSwipeView.KeptTab {
        id: swipe

        tabBar: bar
        pages: root.settingsModel.pages
        key: tabbed.key
    }
}
