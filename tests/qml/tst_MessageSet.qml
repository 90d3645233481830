import QtQuick
import QtQuick.Controls
import QtTest
import Kit
import "qrc:/main/Qml/Components" as C

// The message set editor: the row, the catalogue page and its header.
Harness {
    id: root

    RecordingList {
        id: names
        roles: ["group", "name", "description", "selected"]
    }

    Component {
        id: viewComponent
        StackView {
            id: stack
            property alias row: row
            anchors.fill: parent
            initialItem: Item {
                C.MessageSet {
                    id: row
                    width: 400
                    model: names
                    stack: stack
                }
            }
        }
    }

    TestCase {
        name: "MessageSet"
        when: windowShown

        function init() {
            root.reset()
            names.rows = [
                { group: "NMEA", name: "GGA", description: "Fix data", selected: false },
                { group: "NMEA", name: "GST", description: "Error statistics", selected: false },
                { group: "Razero", name: "MTA", description: "Temperature", selected: false },
            ]
            names.clearCalls()
        }

        function cellText(view) {
            return view.row.children[1].children[1]
        }

        function open(view) {
            mouseClick(view.row.children[1])
            tryCompare(view, "busy", false)
            compare(view.depth, 2)
            const page = view.currentItem.contentItem.children[0].children[1].item
            tryVerify(() => page.count === 3)
            return page
        }

        function rowOf(page, index) {
            return page.itemAtIndex(index)
        }

        function switchOf(page, index) {
            return rowOf(page, index).children[2]
        }

        // On a narrow panel (the parameters of the least window) the name
        // keeps the width of its words and the cell takes the rest.
        function test_narrowRow_data() {
            return [
                { tag: "default window", width: 400, title: "Messages", nameWidth: 100 },
                { tag: "least window", width: 180, title: "Messages" },
                { tag: "least window, Russian", width: 180, title: "Сообщения" },
            ]
        }

        function test_narrowRow(data) {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            view.row.width = data.width
            view.row.title = data.title
            const label = view.row.children[0]
            const cell = view.row.children[1]
            verify(!label.truncated, label.text + " shows whole in " + label.width + " px")
            verify(label.width >= label.leastWidth)
            if (data.nameWidth !== undefined)
                compare(label.width, data.nameWidth)
            compare(cell.width, Math.min(data.width * 3 / 4, data.width - label.width))
            verify(!cellText(view).truncated)
        }

        function test_row() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            const label = view.row.children[0]
            compare(label.text, "Messages")
            compare(label.width, 100)
            compare(view.row.children[1].width, 300)
            compare(view.row.height, 42)
            const text = cellText(view)
            compare(text.text, "< none >")
            verify(text.font.bold)
            compare(String(text.color), "#ff0000")
        }

        function test_selection() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            const page = open(view)
            compare(view.currentItem.name, "Messages")
            mouseClick(switchOf(page, 2))
            compare(names.calls, ["select(2)"])
            verify(switchOf(page, 2).checked)
            mouseClick(switchOf(page, 0))
            compare(names.selectedItems, "GGA, MTA", "catalogue order, whatever the order of clicks")
            mouseClick(switchOf(page, 2))
            compare(names.selectedItems, "GGA")
            keyClick(Qt.Key_Escape)
            tryCompare(view, "depth", 1)
            const text = cellText(view)
            compare(text.text, "GGA")
            verify(!text.font.bold)
            compare(String(text.color), "#000000")
        }

        function test_erase() {
            names.select(0)
            names.select(1)
            names.clearCalls()
            const view = createTemporaryObject(viewComponent, root.contentItem)
            const page = open(view)
            const header = page.headerItem
            compare(header.height, 50)
            compare(String(header.color), "#4a9af5")
            const erase = header.children[2].children[0]
            fuzzyCompare(erase.height, 35, 1e-9)
            fuzzyCompare(erase.x + erase.width, header.children[2].width - 7.5, 1e-9)
            mouseClick(erase)
            compare(names.calls, ["unselectAll"])
            tryVerify(() => !switchOf(page, 0).checked && !switchOf(page, 1).checked)
            compare(names.selectedItems, "")
            mouseClick(erase)
            compare(names.selectedItems, "", "erasing an empty set changes nothing")
        }

        function test_columns() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            const page = open(view)
            const width = page.width
            fuzzyCompare(page.widthDescription, width * 0.58, 1e-9)
            fuzzyCompare(page.widthName, width * 0.21, 1e-9)
            const row = rowOf(page, 0)
            compare(row.height, 42)
            const name = row.children[0]
            const description = row.children[1]
            const toggle = row.children[2]
            compare(name.x, 4)
            verify(name.font.bold)
            compare(name.text, "GGA")
            compare(description.x, name.x + name.width + 8)
            compare(description.x + description.width, toggle.x)
            compare(description.horizontalAlignment, Text.AlignLeft)
            compare(description.text, "Fix data")
            compare(toggle.x + toggle.width, width)
            const header = page.headerItem
            compare(header.children[0].text, "Name")
            compare(header.children[1].text, "Description")
            compare(String(header.children[1].color), "#ffffff")
            compare(String(header.children[0].color), "#ffffff")
            compare(page.section.property, "group")
        }
    }
}
