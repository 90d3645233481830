import QtQuick
import settings.Model
import communication.Model
import main.Model
import "../Components" as C
import "../Components/SwipeView" as CSwipeView
import "../Menu/Language" as VLanguage

// The portrait menu page: the language list and the About panel as tabs
// over swipe pages, and for a Jevano receiver its option table in front.
// The tab shown last is kept in the settings.
C.TabbedPage {
    id: menu

    readonly property int maxPages: 3

    function insertOaf() {
        oaf.active = true
        menu.swipe.insertItem(0, oaf)
    }

    function takeOaf() {
        oaf.active = false
        menu.swipe.takeItem(0)
    }

    function jevano() {
        return SettingsModel.isJevano()
    }

    key: "menu"
    // The window shows it.
    visible: true

    onCompleting: {
        if (jevano() && menu.swipe.count < maxPages)
            insertOaf()
    }

    tabs: [
        CSwipeView.Item {
            title: qsTr("Language")
            component: Component {
                VLanguage.List {
                    model: SettingsModel.language
                }
            }
        },

        CSwipeView.Item {
            title: qsTr("About Program")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/Menu/About.qml"
                    props: { "model": SettingsModel.about, "modelTerminalMode": CommunicationModel.terminalModeModel }
                    dynamicHeight: false
                }
            }
        }
    ]

    Loader {
        id: oaf

        readonly property string title: item ? item.title : ""

        active: false
        sourceComponent: CSwipeView.Item {
            title: qsTr("Autorization options")
            component: Component {
                C.Block {
                    id: block

                    readonly property var model: CommunicationModel.jevanoModel.oaf

                    source: "qrc:/main/Qml/Jevano/Menu/Oaf.qml"
                    props: { "page": menu.page, "model": block.model }
                    dynamicHeight: false

                    Connections {
                        target: MainModel

                        function onDisconnected() {
                            block.model.idle()
                        }
                    }
                }
            }
        }
    }

    Connections {
        target: MainModel

        function onConnected() {
            const count = menu.swipe.count
            if (menu.jevano()) {
                if (count < menu.maxPages)
                    menu.insertOaf()
            } else if (count === menu.maxPages) {
                menu.takeOaf()
            } else if (count > menu.maxPages) {
                console.debug("Android/Menu: Unexpected error, length = " + count)
            }
        }
    }
}
