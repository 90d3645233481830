import QtQuick
import "../../Components" as C
import "../../Components/SwipeView" as CSwipeView
import "../../Razero/Files" as VFiles

// The receiver's Files page, portrait: the file list, the file being
// recorded and the recording settings as tabs over swipe pages. The tab
// shown last is kept in the settings; the page runs the paging of the file
// model whatever tab is shown.
C.TabbedPage {
    id: files

    readonly property var modelFiles: root.communicationModel.razeroModel.files

    key: "logfiles"
    tabs: [
        CSwipeView.Item {
            title: qsTr("Files")
            component: Component {
                VFiles.ListPanel {
                    model: files.modelFiles.list
                }
            }
        },

        CSwipeView.Item {
            title: qsTr("Current")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/Razero/Files/Current.qml"
                    props: { "model": files.modelFiles.current }
                    dynamicHeight: false
                }
            }
        },

        CSwipeView.Item {
            title: qsTr("Record Parameters")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/Razero/Files/Session.qml"
                    props: { "model": files.modelFiles.session }
                    dynamicHeight: false
                }
            }
        }
    ]

    C.PageAction {
        page: files.page
        model: files.modelFiles
    }
}
