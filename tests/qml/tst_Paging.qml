import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Enums
import Kit

// The paging protocol (PageAction, ExpandedList/Actions) and the containers
// that load content by URL (Block, Group/Block, Page, Group/Page,
// Group/PageBlock, ExpandedList).
Harness {
    id: root

    readonly property int pageA: Enums.LastActivePage.Menu
    readonly property int pageB: Enums.LastActivePage.Terminal
    readonly property int pageC: Enums.LastActivePage.Files

    RecordingModel { id: modelA }
    RecordingModel { id: modelB }
    RecordingModel { id: modelC }
    RecordingModel { id: modelD }

    Component {
        id: stackComponent
        StackView {
            anchors.fill: parent
            initialItem: Item {}
        }
    }

    RecordingSection { id: sectionOne }
    RecordingSection { id: sectionTwo }

    Component {
        id: listComponent
        RecordingList {}
    }

    function clearAll() {
        sectionOne.clearCalls()
        sectionTwo.clearCalls()
        modelA.clearCalls()
        modelB.clearCalls()
        modelC.clearCalls()
        modelD.clearCalls()
    }

    TestCase {
        id: test
        name: "Paging"
        when: windowShown

        function init() {
            root.reset()
            sectionOne.expanded = false
            sectionTwo.expanded = false
            root.clearAll()
        }

        function make(path, props, parent) {
            const component = Qt.createComponent("qrc:/main/Qml/Components/" + path + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            const object = createTemporaryObject(component, parent === undefined ? root.contentItem : parent, props)
            verify(object !== null, path)
            return object
        }

        function createAction(model, page) {
            return make("PageAction", { model: model, page: page })
        }


        function apply(steps) {
            for (const step of steps) {
                if (step === "connect")
                    root.mainModel.connectDevice()
                else if (step === "disconnect")
                    root.mainModel.disconnectDevice()
                else if (step === "clear")
                    root.clearAll()
                else if (step.startsWith("page "))
                    root.modelMainToolbar.lastActivePage = root[step.substring(5)]
                else if (step.startsWith("create "))
                    test.createAction(modelD, root[step.substring(7)])
                else
                    fail("unknown step " + step)
            }
        }

        function test_pageAction_data() {
            return [
                { tag: "A to B while connected", steps: ["connect", "page pageA", "clear", "page pageB"],
                  a: ["idle"], b: ["update"], c: [], d: [] },
                { tag: "back from B to A", steps: ["connect", "page pageA", "page pageB", "clear", "page pageA"],
                  a: ["update"], b: ["idle"], c: [], d: [] },
                { tag: "switching while disconnected", steps: ["page pageA", "page pageB", "page pageC"],
                  a: [], b: [], c: [], d: [] },
                { tag: "connecting on a page", steps: ["page pageA", "page pageB", "connect"],
                  a: [], b: ["update"], c: [], d: [] },
                { tag: "disconnection idles all", steps: ["connect", "page pageA", "clear", "disconnect"],
                  a: ["idle"], b: ["idle"], c: ["idle"], d: [] },
                { tag: "created while connected on its page", steps: ["connect", "page pageA", "clear", "create pageA"],
                  a: [], b: [], c: [], d: ["update"] },
                { tag: "created while connected elsewhere", steps: ["connect", "page pageA", "clear", "create pageB"],
                  a: [], b: [], c: [], d: [] },
                { tag: "created while disconnected", steps: ["page pageA", "create pageA"],
                  a: [], b: [], c: [], d: [] },
            ]
        }

        function test_pageAction(data) {
            createAction(modelA, root.pageA)
            createAction(modelB, root.pageB)
            createAction(modelC, root.pageC)
            apply(data.steps)
            compare(modelA.calls, data.a, "A")
            compare(modelB.calls, data.b, "B")
            compare(modelC.calls, data.c, "C")
            compare(modelD.calls, data.d, "D")
        }

        function test_pageActionProperties() {
            const action = createAction(modelA, root.pageA)
            compare(action.width, 0)
            compare(action.height, 0)
            compare(action.modelMainToolbar, root.settingsModel.mainToolbar)
            verify(!action.activePage)
            root.modelMainToolbar.lastActivePage = root.pageA
            verify(action.activePage)
        }

        // --- collapsible sections

        function sectionList(models, page) {
            const rows = []
            for (let i = 0; i < models.length; ++i)
                rows.push({ title: "Section " + i, source: Qt.resolvedUrl("content/Section.qml"),
                            props: { page: page, model: models[i] } })
            const list = make("ExpandedList", { width: 400, height: 600, model: rows })
            tryCompare(list, "count", models.length)
            return list
        }

        function bar(list, row) {
            return list.itemAtIndex(row).children[0]
        }

        function content(list, row) {
            return list.itemAtIndex(row).children[1].item
        }

        function test_sectionClicksWhileConnected() {
            const section = sectionOne
            root.modelMainToolbar.lastActivePage = root.pageB
            root.mainModel.connectDevice()
            const list = sectionList([section], root.pageB)
            const row = list.itemAtIndex(0)
            compare(row.height, 42)
            compare(String(bar(list, 0).children[0].source), "qrc:/assets/down.svg")
            compare(section.calls, [])

            mouseClick(bar(list, 0))
            verify(section.expanded)
            verify(content(list, 0).expanded)
            compare(section.callCount("update"), 1)
            compare(section.callCount("idle"), 0)
            compare(String(bar(list, 0).children[0].source), "qrc:/assets/up.svg")
            verify(row.height < 42 + 120, "the height grows with an animation")
            tryCompare(row, "height", 42 + 120, 1000)

            section.clearCalls()
            mouseClick(bar(list, 0))
            verify(!section.expanded)
            compare(section.callCount("idle"), 1)
            compare(section.callCount("update"), 0)
            compare(String(bar(list, 0).children[0].source), "qrc:/assets/down.svg")
            tryCompare(row, "height", 42, 1000)
        }

        function test_sectionClicksWhileDisconnected() {
            const section = sectionOne
            root.modelMainToolbar.lastActivePage = root.pageB
            const list = sectionList([section], root.pageB)
            mouseClick(bar(list, 0))
            verify(section.expanded)
            mouseClick(bar(list, 0))
            verify(!section.expanded)
            compare(section.callCount("update") + section.callCount("idle"), 0)
        }

        function test_sectionRemembersExpanded() {
            const section = sectionOne
            section.expanded = true
            root.modelMainToolbar.lastActivePage = root.pageB
            root.mainModel.connectDevice()
            section.clearCalls()
            const list = sectionList([section], root.pageB)
            verify(content(list, 0).expanded)
            compare(section.calls, ["update"])
            tryCompare(list.itemAtIndex(0), "height", 42 + 120, 1000)
        }

        function test_sectionFollowsModelUntilFirstClick() {
            const section = sectionOne
            const list = sectionList([section], root.pageB)
            section.expanded = true
            verify(content(list, 0).expanded, "bound to the model before a click")
            mouseClick(bar(list, 0))
            verify(!section.expanded)
            section.expanded = true
            verify(!content(list, 0).expanded, "the section leads after a click")
        }

        function test_sectionPaging() {
            const open = sectionOne
            const closed = sectionTwo
            open.expanded = true
            root.clearAll()
            root.modelMainToolbar.lastActivePage = root.pageB
            const list = sectionList([open, closed], root.pageB)
            root.mainModel.connectDevice()
            compare(open.calls, ["update"])
            compare(closed.calls, [])

            open.clearCalls()
            root.modelMainToolbar.lastActivePage = root.pageA
            compare(open.calls, ["idle"], "leaving the page idles the expanded section")
            compare(closed.calls, [], "and nothing else")
            root.modelMainToolbar.lastActivePage = root.pageC
            compare(open.calls, ["idle"], "a switch between other pages sends nothing")

            open.clearCalls()
            root.modelMainToolbar.lastActivePage = root.pageB
            compare(open.calls, ["update"])
            compare(closed.calls, [])

            open.clearCalls()
            root.mainModel.disconnectDevice()
            compare(open.calls, ["idle"])
            compare(closed.calls, ["idle"], "a disconnection idles collapsed sections too")
        }

        // A row may outlive the loader of its content by a moment, as a list
        // that is torn down lets its parts go: it reads nothing of a loader
        // that is not there (a warning fails the run) and stands at its
        // bar's height, collapsed.
        function test_rowOutlivesItsLoader_data() {
            return [
                { tag: "collapsed", expanded: false },
                { tag: "expanded", expanded: true },
            ]
        }

        function test_rowOutlivesItsLoader(data) {
            sectionOne.expanded = data.expanded
            const list = sectionList([sectionOne], root.pageB)
            const row = list.itemAtIndex(0)
            compare(row.expanded, data.expanded)
            tryCompare(row, "height", data.expanded ? 42 + 120 : 42, 1000)
            row.children[1].destroy()
            tryVerify(() => !row.expanded, 1000, "no content to be expanded")
            tryCompare(row, "height", 42, 1000)
        }

        function test_sectionWithListModel() {
            const section = sectionOne
            const rows = createTemporaryObject(listComponent, root)
            rows.roles = ["title", "source", "props"]
            rows.rows = [{ title: "From roles", source: Qt.resolvedUrl("content/Section.qml"),
                           props: { page: root.pageB, model: section } }]
            const list = make("ExpandedList", { width: 400, height: 600, model: rows })
            tryCompare(list, "count", 1)
            compare(bar(list, 0).name, "From roles")
            mouseClick(bar(list, 0))
            verify(section.expanded)
        }

        // The array of rows given anew with as many entries, as a language
        // switch gives it: the rows stay, with their content, and take the
        // new titles; only a row whose source changed loads it anew.
        function test_sectionsGivenAnew() {
            const entries = (titles, second) => titles.map((title, i) => ({
                title: title, source: Qt.resolvedUrl(i === 1 ? second : "content/Section.qml"),
                props: { page: root.pageB, model: [sectionOne, sectionTwo][i] } }))
            const list = make("ExpandedList", { width: 400, height: 600,
                                                model: entries(["One", "Two"], "content/Section.qml") })
            tryCompare(list, "count", 2)
            const rows = [list.itemAtIndex(0), list.itemAtIndex(1)]
            const contents = [content(list, 0), content(list, 1)]

            list.model = entries(["Eins", "Zwei"], "content/Section.qml")
            compare(list.model.map(entry => entry.title), ["Eins", "Zwei"])
            compare(list.count, 2)
            compare([bar(list, 0).name, bar(list, 1).name], ["Eins", "Zwei"])
            verify(list.itemAtIndex(0) === rows[0] && list.itemAtIndex(1) === rows[1], "the rows stay")
            verify(content(list, 0) === contents[0] && content(list, 1) === contents[1], "with their content")

            list.model = entries(["Eins", "Zwei"], "content/SectionField.qml")
            verify(content(list, 0) === contents[0], "a row whose source stays keeps its content")
            verify(content(list, 1) !== contents[1] && content(list, 1).field !== undefined,
                   "a row whose source changed loads it")
        }

        // A section closed while a field of it has the focus keeps none: the
        // field is left as by a click elsewhere (what was typed is
        // committed), and keys typed after the section closed reach none of
        // its fields. Closing another section leaves the field alone.
        function test_collapsingLeavesTheField_data() {
            return [
                { tag: "its own section", closed: 0, left: true, text: "3", committed: ["3"] },
                { tag: "another section", closed: 1, left: false, text: "35", committed: ["35"] },
            ]
        }

        function test_collapsingLeavesTheField(data) {
            sectionOne.expanded = true
            sectionTwo.expanded = true
            const rows = [sectionOne, sectionTwo].map((model, i) => ({
                title: "Section " + i, source: Qt.resolvedUrl("content/SectionField.qml"),
                props: { page: root.pageB, model: model } }))
            const list = make("ExpandedList", { width: 400, height: 600, model: rows })
            tryCompare(list, "count", 2)
            tryCompare(list.itemAtIndex(1), "y", 42 + 60, 1000)
            const section = content(list, 0)
            mouseClick(section.field)
            verify(section.field.activeFocus)
            keyClick("3")
            mouseClick(bar(list, data.closed))
            verify(!content(list, data.closed).expanded)
            compare(section.field.activeFocus, !data.left)
            keyClick("5")
            keyClick(Qt.Key_Return)
            compare(section.field.text, data.text)
            compare(section.committed, data.committed)
            compare(content(list, 1).committed, [])
        }

        // The title texts of the list's bars, in the order of the rows made.
        function titleTexts(list) {
            const texts = []
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                if (row)
                    texts.push(bar(list, i).children[1])
            }
            return texts
        }

        // The titles of one list share one size, that of the most crowded
        // title, also of a row below the view that is not made yet; the size
        // follows the list's width as the window is dragged smaller and back.
        function test_sectionTitlesOneSize_data() {
            return [
                { tag: "English", titles: ["Messages", "Reference Station", "Rover", "Ethernet", "WiFi",
                                           "Bluetooth", "Serial Port"] },
                { tag: "Russian", titles: ["Сообщения", "Базовая станция", "Ровер", "Ethernet", "WiFi",
                                           "Bluetooth", "Последовательный порт"] },
            ]
        }

        function test_sectionTitlesOneSize(data) {
            const rows = data.titles.map(title => ({ title: title, source: Qt.resolvedUrl("content/Section.qml"),
                                                     props: { page: root.pageB, model: sectionOne } }))
            // Three rows high: the last title's row is not made at first.
            const list = make("ExpandedList", { width: 400, height: 3 * 42, cacheBuffer: 0, model: rows })
            tryCompare(list, "count", rows.length)
            const label = root.modelStyle.size.text.label
            const own = label + 4
            tryCompare(list, "titlePointSize", own)
            for (const text of titleTexts(list))
                fuzzyCompare(text.fontInfo.pointSize, own, 0.5, text.text + " at its own size")

            const sizes = []
            for (const width of [300, 200, 150, 400]) {
                list.width = width
                tryVerify(() => list.titlePointSize > 0 && titleTexts(list).every(t => t.font.pointSize === list.titlePointSize),
                          3000, "the titles follow the width " + width)
                waitForRendering(list)
                const texts = titleTexts(list)
                verify(texts.length < rows.length, "the last rows are not made: " + texts.length)
                const drawn = texts.map(t => t.fontInfo.pixelSize)
                compare(new Set(drawn).size, 1, "one size at " + width + ": " + drawn)
                for (const text of texts) {
                    verify(!text.truncated, text.text + " whole at " + width)
                    verify(text.fontInfo.pointSize >= label - 3 - 0.5, text.text + " within its floor at " + width)
                }
                sizes.push(list.titlePointSize)
            }
            verify(sizes[1] < own, "the longest title makes the list's titles smaller at 200: " + sizes)
            verify(sizes[2] <= sizes[1] && sizes[1] <= sizes[0], "smaller as the list narrows: " + sizes)
            compare(sizes[3], own, "back at its own size once wide again")

            // The longest title, scrolled to, is drawn at the list's size,
            // whole.
            list.width = 150
            tryVerify(() => list.titlePointSize < own)
            list.positionViewAtEnd()
            const last = rows.length - 1
            tryVerify(() => list.itemAtIndex(last) !== null)
            const longest = bar(list, last).children[1]
            tryCompare(longest.font, "pointSize", list.titlePointSize)
            verify(!longest.truncated, longest.text + " whole")
        }

        // --- blocks

        function test_blockDynamicHeight() {
            const block = make("Block", { width: 200, height: 300, source: Qt.resolvedUrl("content/Tall.qml"),
                                          props: { label: "tall" } })
            const item = block.children[0].children[0].item
            compare(item.label, "tall")
            compare(item.width, 200)
            compare(item.height, 1000)
            compare(block.contentHeight, 1000)
            mouseDrag(block, 100, 250, 0, -150)
            tryVerify(() => block.contentY > 0, 1000, "the block scrolls over taller content")
        }

        function test_blockFixedHeight() {
            const block = make("Block", { width: 200, height: 300, dynamicHeight: false,
                                          source: Qt.resolvedUrl("content/Tall.qml"), props: { label: "fixed" } })
            const item = block.children[0].children[0].item
            compare(item.height, 300)
            compare(block.contentHeight, 300)
        }

        function test_groupBlockReload() {
            const group = make("Group/Block", { width: 300, height: 400, name: "Receiver Info",
                                                source: Qt.resolvedUrl("content/Tall.qml"), props: { label: "first" } })
            const block = group.contentItem.children[1]
            const first = block.children[0].children[0].item
            compare(first.label, "first")
            group.source = Qt.resolvedUrl("content/Section.qml")
            group.props = { label: "second" }
            compare(block.children[0].children[0].item, first, "a new source alone loads nothing")
            group.source = Qt.resolvedUrl("content/Tall.qml")
            group.hideBlock = true
            compare(block.children[0].children[0].item, null, "hiding unloads")
            group.hideBlock = false
            const second = block.children[0].children[0].item
            verify(second !== first)
            compare(second.label, "second", "loaded anew from the current source and props")
        }

        function test_groupBlockLoadedLater() {
            const group = make("Group/Block", { width: 300, height: 400, name: "Receiver Info",
                                                hideBlock: true, source: "", props: {} })
            const block = group.contentItem.children[1]
            compare(block.children[0].children[0].item, null)
            group.source = Qt.resolvedUrl("content/Tall.qml")
            group.props = { label: "connected" }
            group.hideBlock = false
            compare(block.children[0].children[0].item.label, "connected")
            group.hideBlock = true
            compare(block.children[0].children[0].item, null, "unloaded on disconnection")
        }

        function test_groupLooks() {
            const group = make("Group/Block", { width: 300, height: 400, name: "Parameters",
                                                source: Qt.resolvedUrl("content/Tall.qml"), props: { label: "x" } })
            compare(group.Material.elevation, 1)
            compare(group.contentItem.children[0].height, 35)
            compare(group.contentItem.children[0].text, "Parameters")
            root.android = true
            compare(group.Material.elevation, 0)
            const list = make("Group/List", { width: 300, height: 400, name: "Ports",
                                              source: Qt.resolvedUrl("content/Tall.qml"), props: { label: "l" } })
            const loader = list.contentItem.children[1]
            compare(loader.item.label, "l")
            compare(loader.item.height, loader.height, "the list content gets the loader's size")
        }

        // --- stacked pages

        function test_pagePushedAndPopped_data() {
            return [
                { tag: "Group/Page", url: "qrc:/main/Qml/Components/Group/Page.qml" },
                { tag: "Page", url: "qrc:/main/Qml/Components/Page.qml" },
                { tag: "Group/PageBlock", url: "qrc:/main/Qml/Components/Group/PageBlock.qml" },
            ]
        }

        function test_pagePushedAndPopped(data) {
            const stack = createTemporaryObject(stackComponent, root.contentItem)
            stack.push(data.url, { name: "Config", stack: stack, source: Qt.resolvedUrl("content/Tall.qml"),
                                   props: { label: "page" } })
            tryCompare(stack, "busy", false)
            compare(stack.depth, 2)
            compare(stack.currentItem.name, "Config")
            keyClick(Qt.Key_Escape)
            tryCompare(stack, "depth", 1)
        }

        function test_pageTitleArrow() {
            const stack = createTemporaryObject(stackComponent, root.contentItem)
            stack.push("qrc:/main/Qml/Components/Page.qml", { name: "Messages", stack: stack,
                                                              source: Qt.resolvedUrl("content/Tall.qml"),
                                                              props: { label: "page" } })
            tryCompare(stack, "busy", false)
            const title = stack.currentItem.children[0]
            const arrow = title.children[0]
            const text = title.children[1]
            compare(title.height, 35)
            compare(arrow.height, 28)
            compare(arrow.width, 28)
            compare(arrow.opacity, 0.8)
            compare(String(arrow.source), "qrc:/assets/backA")
            compare(arrow.status, Image.Ready)
            compare(text.x + text.width / 2, title.width / 2, "the title is centred over the whole bar")
            mouseMove(arrow, 5, 5)
            compare(String(arrow.source), "qrc:/assets/backF")
            compare(arrow.status, Image.Ready)
            mouseMove(title, title.width - 5, 5)
            compare(String(arrow.source), "qrc:/assets/backA")

            stack.currentItem.focus = false
            keyClick(Qt.Key_Escape)
            compare(stack.depth, 2, "Escape without focus pops nothing")
            mouseClick(arrow)
            tryCompare(stack, "depth", 1)
        }
    }
}
