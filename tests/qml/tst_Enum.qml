import QtQuick
import QtQuick.Controls
import QtTest
import Kit
import "qrc:/main/Qml/Components/Enum" as CEnum

// The choice editor: cell, choice page and list, and the parameter rows.
Harness {
    id: root

    RecordingChoice {
        id: period
        name: "Period"
        values: ["1", "5", "10", "60"]
        index: 0
    }

    RecordingChoice {
        id: hemisphere
        name: "Direction"
        values: ["N", "S"]
        aliases: ["North", "South"]
        index: 0
    }

    Component {
        id: viewComponent
        StackView {
            id: stack
            property alias param: param
            anchors.fill: parent
            initialItem: Item {
                CEnum.Param {
                    id: param
                    width: 300
                    model: period
                    stack: stack
                }
            }
        }
    }

    Component {
        id: labelledComponent
        StackView {
            id: stack
            property alias param: param
            anchors.fill: parent
            initialItem: Item {
                CEnum.Param {
                    id: param
                    width: 300
                    name: "Period, s"
                    model: period
                    stack: stack
                }
            }
        }
    }

    Component {
        id: plainComponent
        StackView {
            id: stack
            property alias param: param
            property var choice: ({ values: ["x", "y"], index: 1 })
            anchors.fill: parent
            initialItem: Item {
                CEnum.Param {
                    id: param
                    width: 300
                    model: stack.choice
                    stack: stack
                }
            }
        }
    }

    Component {
        id: growingComponent
        StackView {
            id: stack
            property alias param: param
            anchors.fill: parent
            initialItem: Item {
                CEnum.ParamDynHgt {
                    id: param
                    width: 300
                    widthValue: 90
                    name: "Default message set period, s, with a label long enough to wrap over lines, more than two of them in the row"
                    model: period
                    stack: stack
                }
            }
        }
    }

    Component {
        id: narrowComponent
        StackView {
            id: stack
            property alias param: param
            property var choice: ({ values: ["Stop record file", "Erase oldest file"], index: 0 })
            anchors.fill: parent
            initialItem: Item {
                CEnum.Param {
                    id: param
                    name: "Storage overflow action"
                    model: stack.choice
                    stack: stack
                }
            }
        }
    }

    TestCase {
        name: "Enum"
        when: windowShown

        function init() {
            root.reset()
            period.accept = true
            period.index = 0
            period.clearCalls()
            hemisphere.index = 0
            hemisphere.clearCalls()
        }

        function cellOf(param) {
            return param.children[1]
        }

        function valueText(cell) {
            return cell.children[1]
        }

        function open(view) {
            mouseClick(cellOf(view.param))
            tryCompare(view, "busy", false)
            compare(view.depth, 2)
            return view.currentItem
        }

        function listOf(page) {
            // Group/Page > Page > Loader > Enum/List > ListView
            const loader = page.contentItem.children[0].children[1]
            return loader.item.children[0]
        }

        function test_rowLayout() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            const param = view.param
            const cell = cellOf(param)
            compare(param.height, 42)
            compare(param.children[0].text, "Period")
            compare(param.children[0].width, 146)
            compare(cell.width, 150)
            compare(cell.x + cell.width, 298)
            const arrow = cell.children[0]
            compare(arrow.height, 42 * 0.34)
            compare(arrow.x + arrow.width, cell.width)
            compare(arrow.opacity, 0.45)
            compare(arrow.status, Image.Ready)
            compare(valueText(cell).x + valueText(cell).width, arrow.x - 4)
            const y = arrow.y
            root.win32 = true
            compare(arrow.y, y + 1, "one pixel lower on Windows")
        }

        function test_cellValue_data() {
            return [
                { tag: "first", index: 0, text: "1" },
                { tag: "last", index: 3, text: "60" },
                { tag: "none", index: -1, text: "" },
                { tag: "beyond", index: 4, text: "" },
            ]
        }

        function test_cellValue(data) {
            period.index = data.index
            const view = createTemporaryObject(viewComponent, root.contentItem)
            compare(valueText(cellOf(view.param)).text, data.text)
            const page = open(view)
            const list = listOf(page)
            for (let i = 0; i < list.count; ++i) {
                const highlighted = String(list.itemAtIndex(i).color) !== String(Qt.rgba(0, 0, 0, 0))
                compare(highlighted, i === data.index, "row " + i)
            }
        }

        function test_choose() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            const page = open(view)
            compare(page.name, "Period")
            const list = listOf(page)
            compare(list.count, 4)
            compare(list.itemAtIndex(2).children[0].text, "10")
            compare(list.itemAtIndex(2).height, 42)
            mouseClick(list.itemAtIndex(2))
            compare(period.calls, ["index=2", "selected(2)"])
            tryCompare(view, "depth", 1)
            compare(valueText(cellOf(view.param)).text, "10")
        }

        function test_chooseCurrentWritesNothing() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            const list = listOf(open(view))
            mouseClick(list.itemAtIndex(0))
            tryCompare(view, "depth", 1)
            compare(period.calls, [])
        }

        function test_backAndEscapeChangeNothing() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            open(view)
            keyClick(Qt.Key_Escape)
            tryCompare(view, "depth", 1)
            compare(period.calls, [])
        }

        function test_aliases() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            view.param.model = hemisphere
            compare(valueText(cellOf(view.param)).text, "N")
            const page = open(view)
            compare(page.name, "Direction")
            const list = listOf(page)
            compare(list.itemAtIndex(0).children[0].text, "North")
            compare(list.itemAtIndex(1).children[0].text, "South")
            mouseClick(list.itemAtIndex(1))
            tryCompare(view, "depth", 1)
            compare(valueText(cellOf(view.param)).text, "S")
        }

        function test_choiceAwaitingDevice() {
            period.accept = false
            const view = createTemporaryObject(viewComponent, root.contentItem)
            const list = listOf(open(view))
            mouseClick(list.itemAtIndex(3))
            tryCompare(view, "depth", 1)
            compare(period.calls, ["index=3", "selected(3)"])
            compare(valueText(cellOf(view.param)).text, "1", "the old choice until the device answers")
        }

        function test_disabledCell() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            const cell = cellOf(view.param)
            view.param.enabled = false
            compare(String(valueText(cell).color), "#bfbfbf")
            compare(cell.children[0].opacity, 0.2)
            mouseClick(cell)
            wait(50)
            compare(view.depth, 1, "a disabled cell does not open")
        }

        function test_ownLabelTitlesThePage() {
            const view = createTemporaryObject(labelledComponent, root.contentItem)
            compare(view.param.children[0].text, "Period, s")
            compare(open(view).name, "Period, s")
        }

        function test_modelWithoutName() {
            const view = createTemporaryObject(plainComponent, root.contentItem)
            compare(view.param.children[0].text, "")
            compare(valueText(cellOf(view.param)).text, "y")
            compare(open(view).name, "", "the cell passes the row's empty label")
            view.pop()
            tryCompare(view, "depth", 1)
            view.push("qrc:/main/Qml/Components/Enum/Page.qml", { stack: view, model: view.choice })
            tryCompare(view, "busy", false)
            compare(view.currentItem.name, "[undefined]")
            const list = listOf(view.currentItem)
            mouseClick(list.itemAtIndex(0))
            tryCompare(view, "depth", 1)
            compare(view.choice.index, 0, "a plain object gets the choice too")
        }

        function test_pusherReplacesContent() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            view.push("qrc:/main/Qml/Components/Enum/Page.qml",
                      { stack: view, model: period, name: "Ports",
                        source: Qt.resolvedUrl("content/Tall.qml"), props: { label: "own list" } })
            tryCompare(view, "busy", false)
            compare(view.currentItem.name, "Ports")
            const loader = view.currentItem.contentItem.children[0].children[1]
            compare(loader.item.label, "own list")
        }

        // A choice that cannot show whole beside its name (the recording
        // settings on the least window) goes below the name, on the row's
        // whole width; where it can, the row stays one cell high.
        function test_stackedRow_data() {
            return [
                { tag: "default window", width: 300, name: "Storage overflow action", value: "Stop record file", stacked: false },
                { tag: "default window, Russian", width: 300, name: "Переполнение памяти", value: "Остановить запись файла", stacked: false },
                { tag: "least window", width: 156, name: "Storage overflow action", value: "Stop record file", stacked: true },
                { tag: "least window, Russian", width: 156, name: "Переполнение памяти", value: "Остановить запись файла", stacked: true },
                { tag: "least window, short", width: 156, name: "File name suffix", value: "Time", stacked: false },
            ]
        }

        function test_stackedRow(data) {
            const view = createTemporaryObject(narrowComponent, root.contentItem)
            const param = view.param
            param.width = data.width
            param.name = data.name
            view.choice = { values: [data.value], index: 0 }
            const name = param.children[0]
            const cell = cellOf(param)
            compare(valueText(cell).text, data.value)
            compare(param.stacked, data.stacked)
            compare(param.height, data.stacked ? 2 * 42 : 42)
            verify(!name.truncated, "the name shows whole")
            verify(!valueText(cell).truncated, "the choice shows whole: " + cell.width + " px")
            compare(cell.x + cell.width, data.width - 2)
            if (data.stacked) {
                compare(cell.width, data.width - 4)
                compare(name.y, 0)
                compare(cell.y, 42)
            } else {
                verify(name.x + name.width <= cell.x + 0.5, "the name ends before the choice")
                compare(cell.y, 0)
            }
            // Widened again, the row puts the choice back beside the name.
            param.width = 300
            compare(param.stacked, false)
            compare(param.height, 42)
            compare(cell.y, 0)
            fuzzyCompare(name.y + name.height / 2, cell.y + cell.height / 2, 1)
        }

        function test_growingRow() {
            const view = createTemporaryObject(growingComponent, root.contentItem)
            const param = view.param
            const name = param.children[0]
            verify(name.lineCount > 2)
            verify(!name.truncated)
            compare(param.height, name.height)
            fuzzyCompare(name.y + name.height / 2, cellOf(param).y + cellOf(param).height / 2, 1)
            compare(cellOf(param).height, 42)
            compare(param.source, "qrc:/main/Qml/Components/Enum/Page.qml")
            param.props = { stack: view, model: hemisphere }
            compare(open(view).name, "Direction")
        }
    }
}
