import QtQuick
import "../../Components" as C
import "../../Components/SwipeView" as CSwipeView
import "." as VJevano

// The portrait receiver parameters page of a Jevano receiver: measurements,
// communication and survey as tabs over swipe pages. The tab shown last is
// kept in the settings; a stored tab outside the three shows the first.
Item {
    id: receiverParams

    required property int page
    required property var modelJevano

    anchors.fill: parent
    visible: root.settingsModel.mainToolbar.lastActivePage === page

    C.TabBar {
        id: bar

        model: swipe.contentChildren
        currentIndex: swipe.currentIndex
    }

    CSwipeView.KeptTab {
        id: swipe

        tabBar: bar
        pages: root.settingsModel.pages
        key: "receiverParams"

        Component.onCompleted: restore()

        CSwipeView.Item {
            title: qsTr("Measurements")
            component: Component {
                VJevano.Meas {
                    page: receiverParams.page
                    modelJevano: receiverParams.modelJevano
                }
            }
        }

        CSwipeView.Item {
            title: qsTr("Communication")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/Jevano/ReceiverParams/Communication.qml"
                    props: ({ page: receiverParams.page, model: receiverParams.modelJevano.params.connectivity })
                    dynamicHeight: false
                }
            }
        }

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
    }
}
