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
Item {
    id: menu

    required property int page

    anchors.fill: parent

    C.TabBar {
        id: bar

        model: swipe.contentChildren
        currentIndex: swipe.currentIndex
    }

    CSwipeView.KeptTab {
        id: swipe

        readonly property int maxPages: 3

        function insertOaf() {
            oaf.active = true
            insertItem(0, oaf)
        }

        function takeOaf() {
            oaf.active = false
            takeItem(0)
        }

        function jevano() {
            return SettingsModel.isJevano()
        }

        tabBar: bar
        pages: SettingsModel.pages
        key: "menu"

        Component.onCompleted: {
            if (jevano() && count < maxPages)
                insertOaf()
            restore()
        }

        CSwipeView.Item {
            title: qsTr("Language")
            component: Component {
                VLanguage.List {
                    model: SettingsModel.language
                }
            }
        }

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
    }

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
            const count = swipe.count
            if (swipe.jevano()) {
                if (count < swipe.maxPages)
                    swipe.insertOaf()
            } else if (count === swipe.maxPages) {
                swipe.takeOaf()
            } else if (count > swipe.maxPages) {
                console.debug("Android/Menu: Unexpected error, length = " + count)
            }
        }
    }
}
