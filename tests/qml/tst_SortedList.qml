import QtQuick
import QtTest
import Kit
import "qrc:/main/Qml/Components" as C
import "qrc:/main/Qml/Components/SortedList/Header" as CHeader
import "qrc:/main/Qml/Components/SortedList/Toolbar" as CSortedToolbar

// Section headers, sortable header cells and the file-list tool-bar pieces.
Harness {
    id: root

    RecordingList {
        id: files
        roles: ["name", "size", "date"]
        rows: [{ name: "a.log", size: 1, date: "x" }, { name: "b.log", size: 2, date: "y" }]
        selectedName: "b.log"
    }

    Component {
        id: headerComponent
        Row {
            property alias nameCell: nameCell
            property alias sizeCell: sizeCell
            width: 400
            height: 50
            CHeader.Cell {
                id: nameCell
                width: 200
                model: files
                index: 0
                text: "Name"
                horizontalAlignment: Text.AlignLeft
            }
            CHeader.Cell {
                id: sizeCell
                width: 200
                model: files
                index: 1
                text: "Size"
            }
        }
    }

    Component {
        id: toolbarComponent
        Rectangle {
            property alias total: total
            property alias remove: remove
            property var confirmedNames: []
            width: 400
            height: 46
            color: "#4a9af5"
            CSortedToolbar.Delete {
                id: remove
                anchors.left: parent.left
                anchors.leftMargin: 8
                model: files
                modelFiles: files
                onConfirmed: selectedName => parent.confirmedNames.push(selectedName)
            }
            CSortedToolbar.Total {
                id: total
                anchors.right: parent.right
                width: 250
                height: parent.height
                count: files.count
            }
        }
    }

    Component {
        id: groupedComponent
        ListView {
            width: 300
            height: 300
            model: ListModel {
                ListElement { group: "A very long group name that will need more than two lines in this list, whatever the font that draws it"; name: "x" }
                ListElement { group: "B"; name: "y" }
            }
            section.property: "group"
            section.delegate: C.SectionDelegate {}
            delegate: Item { width: 300; height: 20 }
        }
    }

    TestCase {
        name: "SortedList"
        when: windowShown

        function init() {
            root.reset()
            if (files.sortedColumn !== -1)
                files.sortColumn(-1)
            if (!files.ascending())
                files.sortColumn(0), files.sortColumn(0), files.sortColumn(-1)
            files.rows = [{ name: "a.log", size: 1, date: "x" }, { name: "b.log", size: 2, date: "y" }]
            files.clearCalls()
        }

        function arrow(cell) {
            return cell.children[2]
        }

        function test_arrowFollowsSorting() {
            const header = createTemporaryObject(headerComponent, root.contentItem)
            compare(String(arrow(header.nameCell).source), "")
            compare(String(arrow(header.sizeCell).source), "")
            mouseClick(header.nameCell)
            compare(files.calls, ["sortColumn(0)"])
            compare(String(arrow(header.nameCell).source), "qrc:/assets/arrowUp")
            compare(arrow(header.nameCell).status, Image.Ready)
            compare(String(arrow(header.sizeCell).source), "")
            wait(500)
            mouseClick(header.nameCell)
            compare(String(arrow(header.nameCell).source), "qrc:/assets/arrowDown")
            wait(500)
            mouseClick(header.sizeCell)
            compare(String(arrow(header.nameCell).source), "")
            compare(String(arrow(header.sizeCell).source), "qrc:/assets/arrowDown", "same direction on another column")
            mouseClick(header.sizeCell, 10, 10, Qt.RightButton)
            compare(files.sortedColumn, -1)
            compare(String(arrow(header.sizeCell).source), "")
        }

        function test_arrowPlace() {
            const header = createTemporaryObject(headerComponent, root.contentItem)
            files.sortColumn(0)
            const left = header.nameCell.children[1].item
            compare(arrow(header.nameCell).x, left.x + left.contentWidth)
            compare(arrow(header.nameCell).height, 30)
            files.sortColumn(1)
            const centred = header.sizeCell.children[1].item
            compare(arrow(header.sizeCell).x, centred.x + centred.contentWidth / 2 + centred.width / 2)
            verify(!centred.visible, "the measuring twin is hidden")
            const title = header.sizeCell.children[0].item
            compare(title.font.pointSize, 14)
            verify(title.font.bold)
            compare(String(title.color), "#2178dc")
        }

        function test_total() {
            const bar = createTemporaryObject(toolbarComponent, root.contentItem)
            const number = bar.total.children[0]
            const label = bar.total.children[1]
            compare(number.text, "2")
            compare(label.text, "Total files: ")
            compare(number.font.pointSize, 16)
            compare(String(number.color), "#ffffff")
            compare(number.x + number.width, bar.total.width - 4)
            compare(label.x + label.width, number.x - 8)
            files.rows = []
            compare(number.text, "0")
        }

        function test_delete() {
            const bar = createTemporaryObject(toolbarComponent, root.contentItem)
            let dialog = null
            for (let i = 0; i < bar.remove.data.length; ++i) {
                if (bar.remove.data[i].modal !== undefined)
                    dialog = bar.remove.data[i]
            }
            compare(String(bar.remove.children[0].source), "qrc:/assets/deleteU.svg")
            mouseClick(bar.remove)
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Delete file")
            compare(dialog.text, "Are you sure to delete b.log?")
            files.selectedName = "a.log"
            compare(dialog.text, "Are you sure to delete a.log?")
            dialog.confirmed()
            compare(bar.confirmedNames, ["a.log"])
            dialog.close()
            tryCompare(dialog, "visible", false)
            files.rows = []
            mouseClick(bar.remove)
            wait(50)
            verify(!dialog.visible, "an empty list opens nothing")
        }

        function test_sectionDelegate() {
            const list = createTemporaryObject(groupedComponent, root.contentItem)
            tryVerify(() => list.contentItem.children.length > 2)
            let header = null
            for (let i = 0; i < list.contentItem.children.length; ++i) {
                const child = list.contentItem.children[i]
                const title = child.children.length > 0 ? child.children[0].text : undefined
                if ((child instanceof Rectangle) && typeof title === "string" && title.startsWith("A very"))
                    header = child
            }
            verify(header !== null)
            compare(header.width, 300)
            compare(header.height, 42)
            compare(String(header.color), "#deedff")
            const text = header.children[0]
            compare(String(text.color), "#2178dc")
            verify(text.font.bold)
            compare(text.lineCount, 2)
            verify(text.truncated)
        }
    }
}
