import QtQuick
import "../../Components" as C
import "../../Components/SwipeView" as CSwipeView
import "../../Razero/ReceiverParams" as VReceiverParams

// The portrait receiver parameters page: measurements, ports and
// parameters as tabs over swipe pages. The tab shown last is kept in the
// settings; a stored tab outside the three shows the first.
C.TabbedPage {
    id: receiverParams

    readonly property var modelReceiver: root.communicationModel.razeroModel

    key: "receiverParams"
    tabs: [
        CSwipeView.Item {
            title: qsTr("Measurements")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/Razero/ReceiverParams/Meas.qml"
                    props: ({ page: receiverParams.page, model: receiverParams.modelReceiver.meas })
                    dynamicHeight: false
                }
            }
        },

        CSwipeView.Item {
            title: qsTr("Ports")
            component: Component {
                VReceiverParams.Ports {
                    page: receiverParams.page
                    model: receiverParams.modelReceiver.ports
                }
            }
        },

        CSwipeView.Item {
            title: qsTr("Parameters")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/Razero/ReceiverParams/Parameters.qml"
                    props: ({ page: receiverParams.page, model: receiverParams.modelReceiver.params })
                    dynamicHeight: false
                }
            }
        }
    ]
}
