import QtQuick
import "../Components" as C
import "../Components/SwipeView" as CSwipeView

// A receiver's tools in portrait: the scatter plot of `modelTools` and the
// family's additional tools (the view at `additional`) as the first two
// tabs, the family's own tabs (`moreTabs`) after them.
C.TabbedPage {
    id: view

    required property var modelTools
    required property url additional
    property list<Item> moreTabs

    onCompleting: {
        for (let i = 0; i < moreTabs.length; ++i)
            view.swipe.addItem(moreTabs[i])
    }

    tabs: [
        CSwipeView.Item {
            title: qsTr("Scatter Plot")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/Tools/ScatterPlot.qml"
                    props: { "model": view.modelTools.scatterPlot }
                    dynamicHeight: false
                }
            }
        },

        CSwipeView.Item {
            title: qsTr("Additional")
            component: Component {
                C.Block {
                    source: view.additional
                    props: { "page": view.page, "model": view.modelTools }
                    dynamicHeight: false
                }
            }
        }
    ]
}
