import QtQuick
import "../../Components" as C
import "../../Components/SwipeView" as CSwipeView

// The modem's parameters page in portrait: readings, parameter groups and
// pending changes as tabs; the tab shown last is remembered.
C.TabbedPage {
    id: paramsPage

    readonly property var modelRazeroModem: root.communicationModel.razeroModemModel
    readonly property var modelParams: modelRazeroModem.params

    key: "receiverParams"
    tabs: [
        CSwipeView.Item {
            title: qsTr("Information")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/RazeroModem/Adc.qml"
                    props: ({ "model": paramsPage.modelParams.adc })
                }
            }
        },

        CSwipeView.Item {
            title: qsTr("Parameters")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/RazeroModem/Params/Block.qml"
                    props: ({ "page": paramsPage.page, "model": paramsPage.modelParams })
                    dynamicHeight: false
                }
            }
        },

        CSwipeView.Item {
            title: qsTr("Changes")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/RazeroModem/Changes.qml"
                    props: ({ "model": paramsPage.modelParams.changes })
                    dynamicHeight: false
                }
            }
        }
    ]
}
