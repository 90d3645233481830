import QtQuick
import "../../Components" as C
import "../../Components/SwipeView" as CSwipeView

// The receiver's tools in portrait: one tab each for the scatter plot, the
// additional tools and the firmware loader; the chosen tab is remembered.
C.TabbedPage {
    id: view

    readonly property var modelTools: root.communicationModel.razeroModel.tools
    readonly property var modelPages: root.settingsModel.pages

    signal resetReceiverOccured()

    key: "tools"
    tabs: [
        CSwipeView.Item {
            title: qsTr("Scatter Plot")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/Tools/ScatterPlot.qml"
                    props: { "model": view.modelTools.scatterPlot }
                    dynamicHeight: false
                }
            }
        },

        CSwipeView.Item {
            title: qsTr("Additional")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/Razero/Tools/Additional.qml"
                    props: { "page": view.page, "model": view.modelTools }
                    dynamicHeight: false
                }
            }
        },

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
