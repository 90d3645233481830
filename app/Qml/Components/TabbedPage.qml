import QtQuick
import "." as C
import "SwipeView" as CSwipeView

// A portrait page of tabs: the tab bar over a swipe view of `tabs`
// (SwipeView/Item each), shown while `page` is the tool bar's page. The tab
// shown is kept in the settings' pages under `key`.
Item {
    id: tabbed

    required property int page
    required property string key
    property alias tabs: swipe.contentData

    anchors.fill: parent
    visible: root.settingsModel.mainToolbar.lastActivePage === page

    // Once every tab is there.
    Component.onCompleted: swipe.restore()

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
