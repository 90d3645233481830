import QtQuick
import "../../Components" as C
import "../../Components/SwipeView" as CSwipeView
import ".." as VAndroid

// The receiver's tools in portrait: one tab each for the scatter plot, the
// additional tools and the firmware loader; the chosen tab is remembered.
VAndroid.Tools {
    id: view

    readonly property var modelPages: root.settingsModel.pages

    signal resetReceiverOccured()

    key: "tools"
    modelTools: root.communicationModel.razeroModel.tools
    additional: "qrc:/main/Qml/Razero/Tools/Additional.qml"
    moreTabs: [
        CSwipeView.Item {
            title: qsTr("Firmware Loader")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/Razero/Tools/FwLoader.qml"
                    props: { "page": view.page, "model": view.modelTools.fwLoader }
                    dynamicHeight: true

                    Connections {
                        target: view.modelTools.fwLoader

                        function onResetReceiverOccured() {
                            view.resetReceiverOccured()
                        }

                        function onError(v) {
                            mainModel.error(v)
                        }
                    }
                }
            }
        }
    ]
}
