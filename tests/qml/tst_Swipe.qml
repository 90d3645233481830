import QtQuick
import QtTest
import Kit
import "qrc:/main/Qml/Components" as C
import "qrc:/main/Qml/Components/SwipeView" as CSwipeView

// The tab bar over swipe pages of the portrait views.
Harness {
    id: root

    Component {
        id: viewComponent
        Item {
            property alias tabs: tabs
            property alias pages: pages
            width: 400
            height: 500

            C.TabBar {
                id: tabs
                model: pages.contentChildren
                currentIndex: pages.currentIndex
            }

            C.SwipeView {
                id: pages
                anchors.top: tabs.bottom
                anchors.topMargin: 4
                anchors.bottom: parent.bottom
                width: parent.width
                currentIndex: tabs.currentIndex

                CSwipeView.Item {
                    title: "New"
                    component: Component { Rectangle { color: "honeydew" } }
                }
                CSwipeView.Item {
                    title: "A tab title long enough to need more than two lines in its tab"
                    component: Component { Rectangle { color: "lavender" } }
                }
                CSwipeView.Item {
                    title: "Recent"
                    component: Component { Rectangle { color: "mistyrose" } }
                }
            }
        }
    }

    TestCase {
        name: "Swipe"
        when: windowShown

        function init() {
            root.reset()
        }

        function tab(view, index) {
            return view.tabs.itemAt(index)
        }

        function test_tabs() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            compare(view.tabs.count, 3)
            compare(view.tabs.x, 4)
            compare(view.tabs.y, 4)
            compare(view.tabs.width, 400 - 8)
            const first = tab(view, 0).contentItem
            compare(first.text, "New")
            verify(first.font.bold)
            compare(first.font.pointSize, 15)
            compare(String(first.color), "#2178dc")
            const second = tab(view, 1).contentItem
            verify(!second.font.bold)
            compare(second.font.pointSize, 13)
            // Too wide for its tab even drawn smaller: one line, elided.
            compare(second.lineCount, 1)
            verify(second.truncated)
            verify(second.contentWidth <= second.width + 0.5)
        }

        function test_tapShowsPageAtOnce() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            mouseClick(tab(view, 2))
            compare(view.pages.currentIndex, 2)
            compare(view.pages.contentItem.contentX, view.pages.currentItem.x, "no sliding animation")
            verify(tab(view, 2).contentItem.font.bold)
            verify(!tab(view, 0).contentItem.font.bold)
        }

        function test_swipe() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            const list = view.pages.contentItem
            compare(list.snapMode, ListView.SnapOneItem)
            compare(list.boundsBehavior, Flickable.StopAtBounds)
            compare(list.highlightMoveDuration, 0)
            compare(list.maximumFlickVelocity, 4 * list.width)
            mouseDrag(view.pages, 300, 200, -250, 0)
            tryCompare(view.pages, "currentIndex", 1)
            compare(view.tabs.currentIndex, 1, "the tab follows the page")
            mouseDrag(view.pages, 100, 200, 300, 0)
            tryCompare(view.pages, "currentIndex", 0)
            mouseDrag(view.pages, 100, 200, 300, 0)
            tryCompare(list, "moving", false)
            compare(view.pages.currentIndex, 0, "stops at the first page")
        }

        function test_pagesComeAndGo() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            const removed = view.pages.takeItem(1)
            compare(view.tabs.count, 2)
            compare(tab(view, 1).contentItem.text, "Recent")
            view.pages.insertItem(0, removed)
            compare(view.tabs.count, 3)
            compare(tab(view, 0).title, removed.title)
            const page = view.pages.itemAt(1)
            compare(page.children[0].anchors.margins, 1)
        }
    }
}
