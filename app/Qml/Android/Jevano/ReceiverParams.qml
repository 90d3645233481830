import QtQuick
import "../../Components" as C
import "../../Components/SwipeView" as CSwipeView
import "." as VJevano

// The portrait receiver parameters page of a Jevano receiver: measurements,
// communication and survey as tabs over swipe pages. The tab shown last is
// kept in the settings; a stored tab outside the three shows the first.
C.TabbedPage {
    id: receiverParams

    required property var modelJevano

    key: "receiverParams"
    tabs: [
        CSwipeView.Item {
            title: qsTr("Measurements")
            component: Component {
                VJevano.Meas {
                    page: receiverParams.page
                    modelJevano: receiverParams.modelJevano
                }
            }
        },

        CSwipeView.Item {
            title: qsTr("Communication")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/Jevano/ReceiverParams/Communication.qml"
                    props: ({ page: receiverParams.page, model: receiverParams.modelJevano.params.connectivity })
                    dynamicHeight: false
                }
            }
        },

        CSwipeView.Item {
            title: qsTr("Survey")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/Jevano/ReceiverParams/Survey.qml"
                    props: ({ page: receiverParams.page, model: receiverParams.modelJevano.params.survey })
                    dynamicHeight: false
                }
            }
        }
    ]
}
