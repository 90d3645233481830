import QtQuick
import "../../Components" as C
import "../../Components/SwipeView" as CSwipeView
import "../../Zavo/Messages" as VZavoMessages

// The portrait receiver parameters page of a Zavo receiver: measurements,
// current messages and parameters as tabs. Requests as on the desktop page:
// fresh data when shown, the current messages re-read every 3 s while
// shown. The tab shown last is kept in the settings.
C.TabbedPage {
    id: control

    readonly property var modelZavo: root.communicationModel.zavoModel
    readonly property var modelMessages: modelZavo.messages
    readonly property var modelMeas: modelZavo.meas
    readonly property var modelParameters: modelZavo.parameters
    readonly property var modelMainToolbar: root.settingsModel.mainToolbar

    key: "receiverParams"

    VZavoMessages.Paging {
        page: control.page
        modelZavo: control.modelZavo
        shown: control.visible
    }

    tabs: [
        CSwipeView.Item {
            title: qsTr("Measurements")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/Zavo/Messages/Meas.qml"
                    props: ({ model: control.modelMeas })
                }
            }
        },

        CSwipeView.Item {
            title: qsTr("Current Messages")
            component: Component {
                VZavoMessages.Logging {
                    model: control.modelMessages.logging
                }
            }
        },

        CSwipeView.Item {
            title: qsTr("Parameters")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/Zavo/Messages/Parameters.qml"
                    props: ({ page: control.page, modelZavo: control.modelZavo })
                    dynamicHeight: false
                }
            }
        }
    ]
}
