import QtQuick
import "../Components" as C
import "../Components/SwipeView" as CSwipeView
import "../Satellites" as Satellites
import "../Satellites/Family.js" as Family

// The portrait satellites page: the family's table and the sky plot as two
// tabs; the page opens on the tab shown last.
C.TabbedPage {
    id: satellites

    readonly property var modelSatellites: Family.model(root.settingsModel, root.communicationModel, root.mainModel)

    key: "satellites"
    tabs: [
        CSwipeView.Item {
            title: qsTr("Table")
            component: Component {
                Loader {
                    id: table

                    objectName: "table"

                    // In the terminal mode the NMEA table of the mode takes
                    // the family's place.
                    Component.onCompleted: {
                        const mode = root.communicationModel.terminalModeModel
                        if (mode && mode.active)
                            setSource("qrc:/main/Qml/TerminalMode/Nmea/Satellites/List.qml", { "model": mode.satellites })
                        else
                            Family.loadTable(table, root.settingsModel, satellites.modelSatellites)
                    }
                }
            }
        },

        CSwipeView.Item {
            title: qsTr("Skyplot")
            component: Component {
                Satellites.Map {
                    model: satellites.modelSatellites
                    modelSystems: root.settingsModel.satSystems
                }
            }
        }
    ]

    Satellites.Polling {
        model: satellites.modelSatellites
        page: satellites.page
    }
}
