import QtQuick
import "../../Components" as C
import "../../Components/SwipeView" as CSwipeView
import "../../Jevano/Logfiles" as VLogfiles

// The log files of a Jevano receiver in portrait: the stored files, the
// recording control, the AFRM settings and the current records as four
// tabs; the tab shown last is remembered.
C.TabbedPage {
    id: view

    readonly property var modelLogfile: root.communicationModel.jevanoModel.logfile
    readonly property var modelPages: root.settingsModel.pages

    key: "logfiles"
    tabs: [
        CSwipeView.Item {
            title: qsTr("Files")
            component: Component {
                VLogfiles.ListPanel {
                    model: view.modelLogfile
                }
            }
        },

        CSwipeView.Item {
            title: qsTr("Slots")
            component: Component {
                VLogfiles.ControlPanel {
                    page: view.page
                    model: view.modelLogfile
                }
            }
        },

        CSwipeView.Item {
            title: qsTr("AFRM")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/Jevano/Logfiles/Afrm.qml"
                    props: { "page": view.page, "model": view.modelLogfile.file.afrmData }
                }
            }
        },

        CSwipeView.Item {
            title: qsTr("Current Records")
            component: Component {
                VLogfiles.Slots {
                    modelLogfile: view.modelLogfile
                }
            }
        }
    ]

    C.PageAction {
        page: view.page
        model: view.modelLogfile
    }
}
