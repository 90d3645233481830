import QtQuick
import "../../Components" as C
import "../../Components/SwipeView" as CSwipeView

// The Jevano receiver's tools in portrait: the scatter plot and the
// additional tools as two tabs. It opens at the scatter plot every time.
Item {
    id: view

    required property int page
    readonly property var modelTools: root.communicationModel.jevanoModel.tools

    anchors.fill: parent
    visible: root.settingsModel.mainToolbar.lastActivePage === view.page

    C.TabBar {
        id: tabBar

        model: swipe.contentChildren
        currentIndex: swipe.currentIndex
    }

    C.SwipeView {
        id: swipe

        anchors.top: tabBar.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        width: parent.width
        currentIndex: tabBar.currentIndex

        CSwipeView.Item {
            title: qsTr("Scatter Plot")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/Tools/ScatterPlot.qml"
                    props: { "model": view.modelTools.scatterPlot }
                    dynamicHeight: false
                }
            }
        }

        CSwipeView.Item {
            title: qsTr("Additional")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/Jevano/Tools/Additional.qml"
                    props: { "page": view.page, "model": view.modelTools }
                    dynamicHeight: false
                }
            }
        }
    }
}
