import QtQuick
import "../../Components" as C
import "../../Components/SwipeView" as CSwipeView
import "../../Jevano/Logfiles" as VLogfiles

// The log files of a Jevano receiver in portrait: the stored files, the
// recording control, the AFRM settings and the current records as four
// tabs; the tab shown last is remembered.
Item {
    id: view

    required property int page
    readonly property var modelLogfile: root.communicationModel.jevanoModel.logfile
    readonly property var modelPages: root.settingsModel.pages

    anchors.fill: parent
    visible: root.settingsModel.mainToolbar.lastActivePage === view.page

    C.TabBar {
        id: tabBar

        model: swipe.contentChildren
        currentIndex: swipe.currentIndex
    }

    C.SwipeView {
        id: swipe

        // The stored tab is applied first; only then is a change written.
        property bool restored: false

        anchors.top: tabBar.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        width: parent.width
        currentIndex: tabBar.currentIndex

        onCurrentIndexChanged: {
            if (restored && currentIndex !== view.modelPages.logfiles)
                view.modelPages.logfiles = currentIndex
        }

        Component.onCompleted: {
            const stored = view.modelPages.logfiles
            // A stored index outside the tabs opens the first one.
            setCurrentIndex(stored >= 0 && stored < count ? stored : 0)
            restored = true
        }

        CSwipeView.Item {
            title: qsTr("Files")
            component: Component {
                VLogfiles.ListPanel {
                    model: view.modelLogfile
                }
            }
        }

        CSwipeView.Item {
            title: qsTr("Slots")
            component: Component {
                VLogfiles.ControlPanel {
                    page: view.page
                    model: view.modelLogfile
                }
            }
        }

        CSwipeView.Item {
            title: qsTr("AFRM")
            component: Component {
                C.Block {
                    source: "qrc:/main/Qml/Jevano/Logfiles/Afrm.qml"
                    props: { "page": view.page, "model": view.modelLogfile.file.afrmData }
                }
            }
        }

        CSwipeView.Item {
            title: qsTr("Current Records")
            component: Component {
                VLogfiles.Slots {
                    modelLogfile: view.modelLogfile
                }
            }
        }
    }

    C.PageAction {
        page: view.page
        model: view.modelLogfile
    }
}
