import QtQuick
import "../../Components" as C
import "../../Components/SwipeView" as CSwipeView

// The modem's tools page in portrait: the additional tools as its one tab.
Item {
    id: toolsPage

    required property int page
    readonly property var modelTools: root.communicationModel.razeroModemModel.tools

    anchors.fill: parent
    visible: root.settingsModel.mainToolbar.lastActivePage === page

    C.TabBar {
        id: bar

        model: swipe.contentChildren
        currentIndex: swipe.currentIndex
    }

    C.SwipeView {
        id: swipe

        anchors.top: bar.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        width: parent.width
        currentIndex: bar.currentIndex

        CSwipeView.Item {
            title: qsTr("Additional")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/RazeroModem/Tools/Additional.qml"
                    props: ({ "page": toolsPage.page, "model": toolsPage.modelTools })
                    dynamicHeight: false
                }
            }
        }
    }
}
