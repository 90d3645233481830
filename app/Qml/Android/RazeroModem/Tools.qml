import QtQuick
import "../../Components" as C
import "../../Components/SwipeView" as CSwipeView

// The modem's tools page in portrait: the additional tools as its one tab.
C.TabbedPage {
    id: toolsPage

    readonly property var modelTools: root.communicationModel.razeroModemModel.tools

    key: ""
    tabs: [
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
    ]
}
