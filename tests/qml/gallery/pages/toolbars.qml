import QtQuick
import Kit
import "qrc:/main/Qml/Components" as C
import "qrc:/main/Qml/Components/Toolbar" as CToolbar
import "qrc:/main/Qml/Components/SortedList/Header" as CHeader
import "qrc:/main/Qml/Components/SortedList/Toolbar" as CSortedToolbar
import "qrc:/main/Qml/Components/SwipeView" as CSwipeView

// Page buttons, the file-list tool bar and header, a section header and the
// portrait tabs.
Harness {
    id: root
    width: 520
    height: 520

    RecordingList {
        id: files
        roles: ["name", "size", "date"]
        rows: [{ "name": "a.log", "size": 1, "date": "x" }]
        Component.onCompleted: sortColumn(1)
    }

    Column {
        x: 10
        y: 10
        width: 500
        spacing: 8

        Rectangle {
            width: parent.width
            height: 46
            color: "#4a9af5"
            Row {
                anchors.fill: parent
                anchors.leftMargin: 8
                spacing: 8
                CSortedToolbar.Delete { model: files; modelFiles: files }
                CToolbar.PageButton { srcUp: "qrc:/assets/eraseU.svg"; srcFocus: "qrc:/assets/eraseF.svg" }
                CToolbar.PageButton { srcUp: "qrc:/assets/eraseU.svg"; srcFocus: "qrc:/assets/eraseF.svg"; srcDisable: "qrc:/assets/eraseX.svg"; enabled: false }
                CToolbar.PageButton { srcUp: "qrc:/assets/deleteU.svg"; srcFocus: "qrc:/assets/deleteF.svg"; enabled: false; disableAsPressed: true }
            }
            CSortedToolbar.Total { anchors.right: parent.right; width: 250; height: parent.height; count: 1234 }
        }
        Row {
            width: parent.width
            height: 50
            CHeader.Cell { width: 250; model: files; index: 0; text: "Name"; horizontalAlignment: Text.AlignLeft }
            CHeader.Cell { width: 125; model: files; index: 1; text: "Size" }
            CHeader.Cell { width: 125; model: files; index: 2; text: "Date" }
        }
        // A section header reads its section from the list it heads.
        ListView {
            width: parent.width
            height: contentHeight
            interactive: false
            model: ListModel { ListElement { group: "NMEA" } }
            section.property: "group"
            section.delegate: C.SectionDelegate {}
            delegate: Item { width: 1; height: 0 }
        }
        Item {
            width: parent.width
            height: 300

            C.TabBar {
                id: tabs
                model: pages.contentChildren
                currentIndex: pages.currentIndex
            }
            C.SwipeView {
                id: pages
                anchors.top: tabs.bottom
                anchors.topMargin: 4
                anchors.bottom: parent.bottom
                width: parent.width
                currentIndex: tabs.currentIndex
                CSwipeView.Item { title: "Parameters"; component: Component { Rectangle { color: "honeydew" } } }
                CSwipeView.Item { title: "Messages"; component: Component { Rectangle { color: "lavender" } } }
            }
        }
    }
}
