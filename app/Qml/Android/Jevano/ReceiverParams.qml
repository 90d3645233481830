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

    C.SwipeView {
        id: swipe

        readonly property var pages: root.settingsModel.pages
        property bool restored: false

        width: parent.width
        anchors.top: bar.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        currentIndex: bar.currentIndex

        Component.onCompleted: {
            const stored = pages.receiverParams
            // Set without breaking the binding to the tab bar.
            setCurrentIndex(stored >= 0 && stored < count ? stored : 0)
            restored = true
        }

        onCurrentIndexChanged: {
            if (restored && currentIndex !== pages.receiverParams)
                pages.receiverParams = currentIndex
        }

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
